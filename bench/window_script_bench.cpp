// A long run through the desktop program's real window, played from a script
// on Qt's offscreen platform (morv100gDemo --script), beside the runner on
// the same script: two pairs 9x9 with the same A pattern and different B
// patterns, so that the run never converges, run mode 2, option 1, MAX
// Presentations N and 5N. Prints rows of the benchmark table: the window's
// whole run against the runner's at N and at 5N (target at most 1.3x each),
// and the CPU each spends per presentation, from the difference between the
// two lengths (at most 1.3x), with the peak resident memory of both at N and
// 5N (the window's at most 150 MB, the runner's 20 MB, at both lengths: no
// growth with the run). The two programs run in turn, runner then window,
// five times at each length; each time is the median of five, each ratio the
// median of the five pairs' ratios. The runner's stdout (its log) goes to a
// file in the working folder, as the window's log pane spills its text to a
// temporary file. Usage: window_script_bench RUNNER DESKTOP WORK_FOLDER [N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_support.h"

namespace {

using bench::fs::path;

constexpr double kWindowOverRunner = 1.3;
constexpr double kWindowPeakMB = 150;
constexpr double kRunnerPeakMB = 20;

// Both pairs have A1 alone; one gives B1, the other B2.
constexpr const char* kScript =
    "tick A1 B1\n"
    "add\n"
    "untick B1\n"
    "tick B2\n"
    "add\n"
    "solve\n"
    "exit\n";

// The medians of one program's runs at one length.
struct Timed {
  double wall = 0;
  double cpu = 0;
  double peakMB = 0;  // the highest
  bool ok = true;
};

// Both programs at one length, with the medians of the pairs' ratios.
struct Pair {
  Timed runner;
  Timed window;
  double wallRatio = 0;
  double cpuRatio = 0;
};

Timed medians(const std::vector<bench::RunResult>& runs) {
  std::vector<double> walls;
  std::vector<double> cpus;
  Timed timed;
  for (const bench::RunResult& result : runs) {
    walls.push_back(result.wall);
    cpus.push_back(result.cpu);
    timed.peakMB = std::max(timed.peakMB, static_cast<double>(result.peakKiB) * 1024 / 1e6);
    timed.ok = timed.ok && WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0;
  }
  timed.wall = bench::median(walls);
  timed.cpu = bench::median(cpus);
  return timed;
}

Pair timeBoth(const std::string& runner, const std::string& desktop, const path& folder, long presentations) {
  bench::fs::remove_all(folder);
  bench::fs::create_directories(folder / "data");
  bench::writeText(folder / "morv100gSetup.dat",
                   "2\r\n" + std::to_string(presentations) + "\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n");
  bench::writeText(folder / "script.txt", kScript);
  // The window's autosave goes to a data folder of its own.
  const std::string data = "XDG_DATA_HOME=" + (folder / "data").string();
  std::vector<bench::RunResult> runnerRuns;
  std::vector<bench::RunResult> windowRuns;
  std::vector<double> wallRatios;
  std::vector<double> cpuRatios;
  for (int k = 0; k < bench::kRepeats; ++k) {
    runnerRuns.push_back(bench::runProgram({runner, "script.txt"}, folder));
    windowRuns.push_back(
        bench::runProgram({desktop, "--script", "script.txt"}, folder, {"QT_QPA_PLATFORM=offscreen", data}));
    wallRatios.push_back(windowRuns.back().wall / runnerRuns.back().wall);
    cpuRatios.push_back(windowRuns.back().cpu / runnerRuns.back().cpu);
  }
  return {medians(runnerRuns), medians(windowRuns), bench::median(wallRatios), bench::median(cpuRatios)};
}

const char* verdict(bool met) { return met ? "" : " (missed)"; }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4 && argc != 5) {
    std::fprintf(stderr, "usage: window_script_bench RUNNER DESKTOP WORK_FOLDER [N]\n");
    return 2;
  }
  const std::string runner = bench::fs::absolute(argv[1]).string();
  const std::string desktop = bench::fs::absolute(argv[2]).string();
  const path folder = bench::fs::absolute(argv[3]) / "window-script";
  const long n = argc == 5 ? std::atol(argv[4]) : 200000;

  const Pair atN = timeBoth(runner, desktop, folder, n);
  const Pair atFiveN = timeBoth(runner, desktop, folder, 5 * n);
  bench::fs::remove_all(folder);
  if (!atN.runner.ok || !atN.window.ok || !atFiveN.runner.ok || !atFiveN.window.ok) {
    std::fprintf(stderr, "window_script_bench: a run did not end with status 0\n");
    return 1;
  }

  const char* what = "2 pairs 9x9 (one A, two Bs), mode 2, option 1";
  for (const auto& [pair, presentations] : {std::pair{&atN, n}, std::pair{&atFiveN, 5 * n}}) {
    const bool peaksMet = pair->window.peakMB <= kWindowPeakMB && pair->runner.peakMB <= kRunnerPeakMB;
    std::printf("| window | %s, MAX %ld, morv100gDemo --script offscreen | %.3f s | runner %.3f s | %.2f | <= %.1f%s "
                "| %.1f | runner peak %.1f MB (peaks <= %.0f and %.0f MB%s); cpu %.3f s vs %.3f s, ratio %.2f |\n",
                what, presentations, pair->window.wall, pair->runner.wall, pair->wallRatio, kWindowOverRunner,
                verdict(pair->wallRatio <= kWindowOverRunner), pair->window.peakMB, pair->runner.peakMB,
                kWindowPeakMB, kRunnerPeakMB, verdict(peaksMet), pair->window.cpu, pair->runner.cpu,
                pair->cpuRatio);
  }
  // The CPU of the presentations alone: the start and the end of each
  // program cancel out in the difference between the two lengths.
  const double more = static_cast<double>(4 * n);
  const double windowPer = (atFiveN.window.cpu - atN.window.cpu) / more;
  const double runnerPer = (atFiveN.runner.cpu - atN.runner.cpu) / more;
  const double perRatio = windowPer / runnerPer;
  std::printf("| window | CPU per presentation, MAX %ld to %ld | %.2f us | runner %.2f us | %.2f | <= %.1f%s "
              "| %.1f | window peak %.1f MB at %ld; runner %.1f MB at %ld, %.1f MB at %ld |\n",
              n, 5 * n, windowPer * 1e6, runnerPer * 1e6, perRatio, kWindowOverRunner,
              verdict(perRatio <= kWindowOverRunner), atFiveN.window.peakMB, atN.window.peakMB, n,
              atN.runner.peakMB, n, atFiveN.runner.peakMB, 5 * n);
  return 0;
}
