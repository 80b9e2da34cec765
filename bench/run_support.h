// What the whole-run benchmarks share: the training runs they time, the
// script that enters a run's random pairs, the runner timed as a child
// process, and plain writing of the same number of bytes for comparison.
#pragma once

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace bench {

namespace fs = std::filesystem;

struct RunCase {
  const char* name;
  const char* description;
  int pairs;                       // random pairs entered before Solve
  std::vector<std::string> setup;  // the nine setup values
  double target;                   // the largest ratio to plain writing aimed at
};

inline const RunCase kRunA{"(a)", "256 pairs 9x9, mode 4, option 1, MAX 200", 256,
                           {"4", "200", "9", "9", "0", "0.5", "0.5", "1", "10"}, 3.0};
inline const RunCase kRunB{"(b)", "256 pairs 27x100, mode 2, MAX 20", 256,
                           {"2", "20", "27", "100", "0", "0.5", "0.5", "1", "10"}, 2.0};
inline const RunCase kRunC{"(c)", "256 pairs 9x9, mode 4, option 2, MAX 200", 256,
                           {"4", "200", "9", "9", "0", "0.5", "0.5", "2", "10"}, 3.5};
inline const RunCase kRunD{"(d)", "14 pairs 9x9, mode 2, option 1, MAX 40000", 14,
                           {"2", "40000", "9", "9", "0", "0.5", "0.5", "1", "10"}, 1.5};

// Times each measurement is taken; the median is shown.
inline constexpr int kRepeats = 5;

inline const char* const kCaptions[16] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                          "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};

// The random pairs of a run, each as the sixteen boxes (in kCaptions order)
// ticked or clear.
inline std::vector<std::vector<bool>> randomPairs(int pairs, unsigned seed = 2026) {
  std::mt19937 random(seed);
  std::vector<std::vector<bool>> result;
  for (int pair = 0; pair < pairs; ++pair) {
    std::vector<bool> ticked;
    for (int box = 0; box < 16; ++box) ticked.push_back((random() & 1) != 0);
    result.push_back(ticked);
  }
  return result;
}

// A runner script that enters the run's pairs and presses Solve.
inline std::string pairScript(const RunCase& run) {
  std::string script;
  for (const std::vector<bool>& ticked : randomPairs(run.pairs)) {
    std::string untick = "untick";
    std::string tick = "tick";
    for (int box = 0; box < 16; ++box) (ticked[box] ? tick : untick) += std::string(" ") + kCaptions[box];
    script += untick + "\n" + tick + "\nadd\n";
  }
  return script + "solve\n";
}

inline void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// At most the first (or, with fromEnd, the last) bytes of a file: the
// benchmark reads no more of the runs' large files, so that the runner it
// forks starts small (the peak memory of a child counts from the fork).
inline std::string readPart(const fs::path& path, std::size_t bytes, bool fromEnd = false) {
  std::ifstream in(path, std::ios::binary);
  const auto size = static_cast<std::size_t>(fs::file_size(path));
  const std::size_t take = std::min(bytes, size);
  in.seekg(static_cast<std::streamoff>(fromEnd ? size - take : 0));
  std::string text(take, '\0');
  in.read(text.data(), static_cast<std::streamsize>(take));
  return text;
}

// The run's setup file in folder, made afresh with the folder.
inline void prepareFolder(const fs::path& folder, const RunCase& run) {
  fs::remove_all(folder);
  fs::create_directories(folder);
  std::string setup;
  for (const std::string& value : run.setup) setup += value + "\r\n";
  writeText(folder / "morv100gSetup.dat", setup);
}

inline double seconds(std::chrono::steady_clock::duration d) { return std::chrono::duration<double>(d).count(); }

inline double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values[values.size() / 2];
}

struct RunResult {
  double wall = 0;
  double cpu = 0;  // user and system
  long peakKiB = 0;
  int status = 0;
};

// Removes the files an earlier run wrote in folder (all but its script, its
// setup file and a quiet run's grid), so that every run writes new files, as
// plainWrite does: an existing file would first be cut to nothing, and
// freeing its cached pages would be timed with the run.
inline void removeOutputs(const fs::path& folder) {
  for (const fs::directory_entry& entry : fs::directory_iterator(folder)) {
    const std::string name = entry.path().filename().string();
    if (entry.is_regular_file() && name != "script.txt" && name != "morv100gSetup.dat" &&
        name != "quiet-grid.csv") fs::remove(entry.path());
  }
}

// Runs program with arguments in folder, stdout and stderr to new files there
// (removeOutputs) and the environment's variables set to environment's
// ("NAME=VALUE") on top of this process's, after the dirty pages of earlier
// measurements have gone to the disk.
inline RunResult runProgram(const std::vector<std::string>& command, const fs::path& folder,
                            const std::vector<std::string>& environment = {}) {
  removeOutputs(folder);
  sync();
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    for (const std::string& variable : environment) putenv(const_cast<char*>(variable.c_str()));
    std::vector<char*> argv;
    for (const std::string& word : command) argv.push_back(const_cast<char*>(word.c_str()));
    argv.push_back(nullptr);
    execv(argv[0], argv.data());
    _exit(127);
  }
  RunResult result;
  rusage usage{};
  wait4(child, &result.status, 0, &usage);
  result.wall = seconds(std::chrono::steady_clock::now() - start);
  result.cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
  result.peakKiB = usage.ru_maxrss;
  return result;
}

// Runs the runner on script.txt in folder (runProgram).
inline RunResult runRunner(const std::string& runner, const fs::path& folder) {
  return runProgram({runner, "script.txt"}, folder);
}

// Seconds to write bytes to a new file in folder, 64 KiB at a time, after
// the dirty pages of earlier measurements have gone to the disk.
inline double plainWrite(const fs::path& folder, std::uintmax_t bytes) {
  sync();
  const std::vector<char> chunk(64 * 1024, 'x');
  const fs::path path = folder / "plain-write.bin";
  const auto start = std::chrono::steady_clock::now();
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t n = left < chunk.size() ? static_cast<std::size_t>(left) : chunk.size();
    if (write(fd, chunk.data(), n) < 0) break;
    left -= n;
  }
  close(fd);
  const double elapsed = seconds(std::chrono::steady_clock::now() - start);
  fs::remove(path);
  return elapsed;
}

// The medians of kRepeats runs of the runner on run's script in folder, each
// followed at once by plain writing of the bytes it wrote (plainWrite), so
// that the machine's load moves both figures of a pair alike.
struct TimedRun {
  RunResult median;       // wall and cpu the medians, peak the highest
  double plainWall = 0;   // the median of the plain writes
  double ratio = 0;       // the median of the pairs' ratios, run over plain write
  bool ok = true;         // every run ended with status 0 and no stderr
  std::uintmax_t logBytes = 0;
  std::uintmax_t resultBytes = 0;
  std::string logHead;      // the start of the last run's stdout
  std::string resultsTail;  // the end of the last run's results file
};

inline TimedRun timeRunner(const std::string& runner, const fs::path& folder, const RunCase& run) {
  writeText(folder / "script.txt", pairScript(run));
  TimedRun timed;
  std::vector<double> walls;
  std::vector<double> cpus;
  std::vector<double> plains;
  std::vector<double> ratios;
  for (int k = 0; k < kRepeats; ++k) {
    const RunResult result = runRunner(runner, folder);
    walls.push_back(result.wall);
    cpus.push_back(result.cpu);
    timed.median.peakKiB = std::max(timed.median.peakKiB, result.peakKiB);
    timed.ok = timed.ok && WIFEXITED(result.status) && WEXITSTATUS(result.status) == 0 &&
               fs::file_size(folder / "stderr.txt") == 0;
    plains.push_back(plainWrite(folder, fs::file_size(folder / "stdout.txt") + fs::file_size(folder / "vxr21res.txt")));
    ratios.push_back(result.wall / plains.back());
  }
  timed.median.wall = median(walls);
  timed.median.cpu = median(cpus);
  timed.plainWall = median(plains);
  timed.ratio = median(ratios);
  timed.logHead = readPart(folder / "stdout.txt", 4096);
  timed.resultsTail = readPart(folder / "vxr21res.txt", 65536, true);
  timed.logBytes = fs::file_size(folder / "stdout.txt");
  timed.resultBytes = fs::file_size(folder / "vxr21res.txt");
  return timed;
}

// What a run cannot go below: its start with the pairs entered (the script
// without Solve) and its training alone (the same setting trained in quiet
// runs, which make no text: a `sweep` of kRepeats rows of that setting, whose
// seconds column times each training), each the median of kRepeats. A run
// whose pairs no quiet run takes (their patterns are shorter than the setup's
// lengths, which Solve reads across patterns) has no training figure
// (trainingAlone < 0).
struct Floor {
  double startAndPairs = 0;
  double trainingAlone = -1;
};

inline Floor measureFloor(const std::string& runner, const fs::path& folder, const RunCase& run) {
  Floor floor;
  std::string pairsOnly = pairScript(run);
  pairsOnly.resize(pairsOnly.size() - std::string("solve\n").size());
  writeText(folder / "script.txt", pairsOnly);
  std::vector<double> starts;
  for (int k = 0; k < kRepeats; ++k) starts.push_back(runRunner(runner, folder).wall);
  floor.startAndPairs = median(starts);

  std::string grid = "max\n";
  for (int k = 0; k < kRepeats; ++k) grid += run.setup[1] + "\n";
  writeText(folder / "quiet-grid.csv", grid);
  writeText(folder / "script.txt", pairsOnly + "sweep quiet-grid.csv quiet.csv -j 1\n");
  const RunResult swept = runRunner(runner, folder);
  std::ifstream rows(folder / "quiet.csv");
  std::string row;
  std::vector<double> trainings;
  for (std::getline(rows, row); std::getline(rows, row);) {
    // max,converged,presentations,r2,bit_errors,seconds; a failed setting
    // has its fault in place of the figures and the rest empty.
    const auto last = row.rfind(',');
    if (last == std::string::npos || last + 1 == row.size()) break;
    trainings.push_back(std::atof(row.c_str() + last + 1));
  }
  fs::remove(folder / "quiet-grid.csv");
  if (WIFEXITED(swept.status) && WEXITSTATUS(swept.status) == 0 && trainings.size() == kRepeats) {
    floor.trainingAlone = median(trainings);
  }
  return floor;
}

// The header of the one table every benchmark of bench/run_all.sh adds rows to.
inline const char* const kTableHeader =
    "| run | what | time | against | ratio | target | peak MiB | notes |\n"
    "|---|---|---:|---:|---:|---|---:|---|\n";

}  // namespace bench
