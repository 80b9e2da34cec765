// ham_whole_run_bench RUNNER FOLDER: times whole training runs of the headless
// runner on generated pattern tables and compares each with a plain
// sequential write of the same number of bytes to the same folder. Prints one
// markdown table.
#include <sys/resource.h>
#include <sys/wait.h>
#include <fcntl.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

struct Case {
  std::string name;
  int runMode;
  int maxPresentations;
  int aLen;
  int bLen;
  int option;
  int unity;
};

struct RunFigures {
  double seconds = 0;
  long peakKiB = 0;
  int exitCode = -1;
};

// The setup file of a case: mode, MAX, lengths, no simulation, beta and limit
// 0.5, the transfer option and unity.
std::string setupText(const Case& c) {
  std::ostringstream out;
  out << c.runMode << "\r\n" << c.maxPresentations << "\r\n" << c.aLen << "\r\n" << c.bLen << "\r\n0\r\n"
      << "0.5\r\n0.5\r\n" << c.option << "\r\n" << c.unity << "\r\n";
  return out.str();
}

// A script that enters 256 random pairs through the boxes and then solves.
std::string scriptText(unsigned seed) {
  static const char* kBoxes[16] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                   "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};
  std::mt19937 random(seed);
  std::ostringstream out;
  for (int pair = 0; pair < 256; ++pair) {
    out << "untick";
    for (const char* box : kBoxes) out << ' ' << box;
    out << '\n';
    const std::uint32_t bits = random() & 0xffffu;
    if (bits != 0) {
      out << "tick";
      for (int i = 0; i < 16; ++i) {
        if ((bits >> i) & 1u) out << ' ' << kBoxes[i];
      }
      out << '\n';
    }
    out << "add\n";
  }
  out << "solve\n";
  return out.str();
}

void writeWhole(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

// Runs the runner in folder with the script, stdout to log.txt; wall time and
// the child's peak resident memory.
RunFigures runRunner(const std::string& runner, const fs::path& folder) {
  RunFigures figures;
  const auto start = Clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(126);
    const int out = open("log.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (out < 0 || err < 0) _exit(126);
    dup2(out, 1);
    dup2(err, 2);
    execl(runner.c_str(), runner.c_str(), "script.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  int status = 0;
  rusage usage{};
  wait4(child, &status, 0, &usage);
  figures.seconds = std::chrono::duration<double>(Clock::now() - start).count();
  figures.peakKiB = usage.ru_maxrss;
  figures.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return figures;
}

// Seconds to write bytes to a new file in folder in 64 KiB chunks.
double plainWriteSeconds(const fs::path& folder, std::uintmax_t bytes) {
  const fs::path path = folder / "plain-write.bin";
  std::vector<char> chunk(64 * 1024, 'x');
  const auto start = Clock::now();
  const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  for (std::uintmax_t left = bytes; left > 0;) {
    const std::size_t size = left < chunk.size() ? static_cast<std::size_t>(left) : chunk.size();
    if (write(fd, chunk.data(), size) != static_cast<ssize_t>(size)) break;
    left -= size;
  }
  close(fd);
  const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
  fs::remove(path);
  return seconds;
}

// Presentation steps: each step writes one "Result: " to the log.
std::uintmax_t countSteps(const fs::path& log) {
  std::ifstream in(log, std::ios::binary);
  std::string line;
  std::uintmax_t steps = 0;
  while (std::getline(in, line)) {
    for (std::size_t pos = line.find("Result: "); pos != std::string::npos; pos = line.find("Result: ", pos + 1)) {
      ++steps;
    }
  }
  return steps;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::cerr << "usage: ham_whole_run_bench RUNNER FOLDER\n";
    return 2;
  }
  const std::string runner = fs::absolute(argv[1]).string();
  const fs::path root = fs::absolute(argv[2]);
  const std::vector<Case> cases = {
      {"(a) 9x9, mode 4, option 1, MAX 200", 4, 200, 9, 9, 1, 10},
      {"(b) 27x100, mode 2, option 1, MAX 20", 2, 20, 27, 100, 1, 10},
      {"(c) 9x9, mode 4, option 2, MAX 200", 4, 200, 9, 9, 2, 10},
  };
  std::cout << "| case | wall s | steps | steps/s | log MB | results MB | MB/s | peak RSS MiB | plain write s | ratio |\n"
            << "|---|---|---|---|---|---|---|---|---|---|\n";
  int failures = 0;
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const fs::path folder = root / ("case" + std::to_string(i + 1));
    fs::remove_all(folder);
    fs::create_directories(folder);
    writeWhole(folder / "morv100gSetup.dat", setupText(c));
    writeWhole(folder / "script.txt", scriptText(1000 + static_cast<unsigned>(i)));
    const RunFigures run = runRunner(runner, folder);
    const std::uintmax_t logBytes = fs::file_size(folder / "log.txt");
    const std::uintmax_t resultsBytes =
        fs::exists(folder / "vxr21res.txt") ? fs::file_size(folder / "vxr21res.txt") : 0;
    const double plain = plainWriteSeconds(folder, logBytes + resultsBytes);
    const std::uintmax_t steps = countSteps(folder / "log.txt");
    if (run.exitCode != 0 || fs::file_size(folder / "stderr.txt") != 0) {
      std::cerr << c.name << ": the runner failed (exit " << run.exitCode << "); see " << folder << "\n";
      ++failures;
    }
    const double mb = 1e6;
    std::cout << std::fixed << "| " << c.name << " | " << std::setprecision(3) << run.seconds << " | " << steps
              << " | " << std::setprecision(0) << static_cast<double>(steps) / run.seconds << " | "
              << std::setprecision(1) << static_cast<double>(logBytes) / mb << " | "
              << static_cast<double>(resultsBytes) / mb << " | "
              << static_cast<double>(logBytes + resultsBytes) / mb / run.seconds << " | "
              << static_cast<double>(run.peakKiB) / 1024.0 << " | " << std::setprecision(3) << plain << " | "
              << std::setprecision(2) << run.seconds / plain << " |\n";
    fs::remove(folder / "log.txt");
  }
  return failures == 0 ? 0 : 1;
}
