// A long run through the desktop program's real window, played from a script
// on Qt's offscreen platform (morv100gDemo --script), beside the runner on
// the same script: two pairs 9x9 with the same A pattern and different B
// patterns, so that the run never converges, run mode 2, option 1, MAX
// Presentations N and 5N. Prints rows of the benchmark table: the window's
// whole run against the runner's at N (target at most 1.5x), the window at 5N
// against itself at N (at most 5.5x: no slowdown as the run grows), and the
// peak resident memory of both at 5N (at most 150 MB and 20 MB). Each time is
// the median of three; the runner's stdout (its log) goes to a file in the
// working folder, as the window's log pane spills its text to a temporary
// file. Usage: window_script_bench RUNNER DESKTOP WORK_FOLDER [N]
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "run_support.h"

namespace {

using bench::fs::path;

constexpr double kWindowOverRunner = 1.5;
constexpr double kFiveFoldGrowth = 5.5;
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

struct Timed {
  double wall = 0;
  double peakMB = 0;
  bool ok = true;
};

Timed timeProgram(const std::vector<std::string>& command, const path& folder,
                  const std::vector<std::string>& environment) {
  std::vector<double> walls;
  Timed timed;
  for (int k = 0; k < bench::kRepeats; ++k) {
    const bench::RunResult result = bench::runProgram(command, folder, environment);
    walls.push_back(result.wall);
    timed.peakMB = std::max(timed.peakMB, static_cast<double>(result.peakKiB) * 1024 / 1e6);
    timed.ok = timed.ok && WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0;
  }
  timed.wall = bench::median(walls);
  return timed;
}

struct Pair {
  Timed runner;
  Timed window;
};

Pair timeBoth(const std::string& runner, const std::string& desktop, const path& folder, long presentations) {
  bench::fs::remove_all(folder);
  bench::fs::create_directories(folder / "data");
  bench::writeText(folder / "morv100gSetup.dat",
                   "2\r\n" + std::to_string(presentations) + "\r\n9\r\n9\r\n0\r\n0.5\r\n0.5\r\n1\r\n10\r\n");
  bench::writeText(folder / "script.txt", kScript);
  Pair pair;
  pair.runner = timeProgram({runner, "script.txt"}, folder, {});
  // The window's autosave goes to a data folder of its own.
  const std::string data = "XDG_DATA_HOME=" + (folder / "data").string();
  pair.window = timeProgram({desktop, "--script", "script.txt"}, folder, {"QT_QPA_PLATFORM=offscreen", data});
  return pair;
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

  const double ratio = atN.window.wall / atN.runner.wall;
  const double growth = atFiveN.window.wall / atN.window.wall;
  const char* what = "2 pairs 9x9 (one A, two Bs), mode 2, option 1";
  std::printf("| window N | %s, MAX %ld, morv100gDemo --script offscreen | %.3f s | runner %.3f s | %.2f | <= %.1f%s "
              "| %.1f | runner peak %.1f MB |\n",
              what, n, atN.window.wall, atN.runner.wall, ratio, kWindowOverRunner,
              verdict(ratio <= kWindowOverRunner), atN.window.peakMB, atN.runner.peakMB);
  std::printf("| window 5N | %s, MAX %ld, morv100gDemo --script offscreen | %.3f s | window at N %.3f s | %.2f | "
              "<= %.1f%s; peak <= %.0f MB%s | %.1f | runner %.3f s, runner peak %.1f MB (<= %.0f MB%s) |\n",
              what, 5 * n, atFiveN.window.wall, atN.window.wall, growth, kFiveFoldGrowth,
              verdict(growth <= kFiveFoldGrowth), kWindowPeakMB, verdict(atFiveN.window.peakMB <= kWindowPeakMB),
              atFiveN.window.peakMB, atFiveN.runner.wall, atFiveN.runner.peakMB, kRunnerPeakMB,
              verdict(atFiveN.runner.peakMB <= kRunnerPeakMB));
  return 0;
}
