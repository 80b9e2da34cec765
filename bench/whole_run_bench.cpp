// Whole training runs through morv100gRun on generated pattern tables, each
// compared with plain sequential writing of the same number of bytes on the
// same disk. Usage: whole_run_bench RUNNER WORK_FOLDER
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

struct RunCase {
  const char* name;
  const char* description;
  int pairs;                       // random pairs entered before Solve
  std::vector<std::string> setup;  // the nine setup values
};

const char* const kCaptions[16] = {"A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8",
                                   "B1", "B2", "B3", "B4", "B5", "B6", "B7", "B8"};

// A script that enters random pairs and presses Solve.
std::string pairScript(unsigned seed, int pairs) {
  std::mt19937 random(seed);
  std::string script;
  for (int pair = 0; pair < pairs; ++pair) {
    std::string untick = "untick";
    std::string tick = "tick";
    for (const char* caption : kCaptions) {
      ((random() & 1) != 0 ? tick : untick) += std::string(" ") + caption;
    }
    script += untick + "\n" + tick + "\nadd\n";
  }
  return script + "solve\n";
}

void writeText(const fs::path& path, const std::string& text) {
  std::ofstream(path, std::ios::binary) << text;
}

std::string readText(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

double seconds(std::chrono::steady_clock::duration d) {
  return std::chrono::duration<double>(d).count();
}

struct RunResult {
  double wall = 0;
  long peakKiB = 0;
  int status = 0;
};

// Runs the runner in folder with stdout and stderr to files.
RunResult runRunner(const std::string& runner, const fs::path& folder) {
  const auto start = std::chrono::steady_clock::now();
  const pid_t child = fork();
  if (child == 0) {
    if (chdir(folder.c_str()) != 0) _exit(127);
    const int out = open("stdout.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    const int err = open("stderr.txt", O_WRONLY | O_CREAT | O_TRUNC, 0644);
    dup2(out, 1);
    dup2(err, 2);
    execl(runner.c_str(), runner.c_str(), "script.txt", static_cast<char*>(nullptr));
    _exit(127);
  }
  RunResult result;
  rusage usage{};
  wait4(child, &result.status, 0, &usage);
  result.wall = seconds(std::chrono::steady_clock::now() - start);
  result.peakKiB = usage.ru_maxrss;
  return result;
}

// Seconds to write bytes to a new file in folder, 64 KiB at a time.
double plainWrite(const fs::path& folder, std::uintmax_t bytes) {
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

// Number of presentations the run reports in its results file.
long presentations(const std::string& results) {
  const std::string label = "Number of Presenatations: ";
  const auto at = results.rfind(label);
  return at == std::string::npos ? 0 : std::stol(results.substr(at + label.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RUNNER WORK_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string runner = fs::absolute(argv[1]).string();
  const fs::path work = fs::absolute(argv[2]);
  const RunCase cases[] = {
      {"(a)", "256 pairs 9x9, mode 4, option 1, MAX 200", 256, {"4", "200", "9", "9", "0", "0.5", "0.5", "1", "10"}},
      {"(b)", "256 pairs 27x100, mode 2, MAX 20", 256, {"2", "20", "27", "100", "0", "0.5", "0.5", "1", "10"}},
      {"(c)", "256 pairs 9x9, mode 4, option 2, MAX 200", 256, {"4", "200", "9", "9", "0", "0.5", "0.5", "2", "10"}},
      {"(d)", "14 pairs 9x9, mode 2, option 1, MAX 40000", 14, {"2", "40000", "9", "9", "0", "0.5", "0.5", "1", "10"}},
  };
  std::printf("| run | what | wall s | steps | steps/s | log MB | results MB | MB/s | peak MiB | plain write s | ratio |\n");
  std::printf("|---|---|---:|---:|---:|---:|---:|---:|---:|---:|---:|\n");
  int failures = 0;
  for (const RunCase& c : cases) {
    const fs::path folder = work / (std::string("run-") + c.name[1]);
    fs::remove_all(folder);
    fs::create_directories(folder);
    std::string setup;
    for (const std::string& value : c.setup) setup += value + "\r\n";
    writeText(folder / "morv100gSetup.dat", setup);
    writeText(folder / "script.txt", pairScript(2026, c.pairs));
    const RunResult run = runRunner(runner, folder);
    const std::string results = readText(folder / "vxr21res.txt");
    const std::uintmax_t logBytes = fs::file_size(folder / "stdout.txt");
    const std::uintmax_t resultBytes = results.size();
    const std::uintmax_t total = logBytes + resultBytes;
    // The steps made: every pair of every presentation; the count of pairs
    // is the "Count = " line of the log.
    const std::string log = readText(folder / "stdout.txt");
    const auto countAt = log.find("Count = ");
    const long pairs = countAt == std::string::npos ? 0 : std::stol(log.substr(countAt + 8));
    const long steps = pairs * presentations(results);
    const double plain = plainWrite(folder, total);
    const bool ok = WIFEXITED(run.status) && WEXITSTATUS(run.status) == 0 &&
                    fs::file_size(folder / "stderr.txt") == 0;
    if (!ok) ++failures;
    std::printf("| %s | %s | %.3f | %ld | %.0f | %.1f | %.1f | %.0f | %.1f | %.3f | %.2f%s |\n", c.name,
                c.description, run.wall, steps, steps / run.wall, logBytes / 1e6, resultBytes / 1e6,
                total / 1e6 / run.wall, run.peakKiB / 1024.0, plain, run.wall / plain, ok ? "" : " (failed)");
    fs::remove_all(folder);
  }
  return failures == 0 ? 0 : 1;
}
