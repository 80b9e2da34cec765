// Whole training runs through morv100gRun on generated pattern tables, each
// compared with plain sequential writing of the same number of bytes in the
// same folder right after each run; each figure is the median of five, the
// ratio the median of the five pairs' ratios. Prints the rows of the
// benchmark table (with its header unless --no-header). Usage:
// whole_run_bench RUNNER WORK_FOLDER [--no-header]
#include <cstdio>
#include <cstring>
#include <string>

#include "run_support.h"

namespace {

// Number of presentations the run reports in its results file.
long presentations(const std::string& results) {
  const std::string label = "Number of Presenatations: ";
  const auto at = results.rfind(label);
  return at == std::string::npos ? 0 : std::stol(results.substr(at + label.size()));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "usage: %s RUNNER WORK_FOLDER [--no-header]\n", argv[0]);
    return 2;
  }
  const std::string runner = bench::fs::absolute(argv[1]).string();
  const bench::fs::path work = bench::fs::absolute(argv[2]);
  if (argc < 4 || std::strcmp(argv[3], "--no-header") != 0) std::printf("%s", bench::kTableHeader);
  int failures = 0;
  for (const bench::RunCase* run : {&bench::kRunA, &bench::kRunB, &bench::kRunC, &bench::kRunD}) {
    const bench::fs::path folder = work / (std::string("run-") + run->name[1]);
    bench::prepareFolder(folder, *run);
    const bench::TimedRun timed = bench::timeRunner(runner, folder, *run);
    const bench::Floor floor = bench::measureFloor(runner, folder, *run);
    // The steps made: every pair of every presentation; the count of pairs
    // is the "Count = " line of the log.
    const auto countAt = timed.logHead.find("Count = ");
    const long pairs = countAt == std::string::npos ? 0 : std::stol(timed.logHead.substr(countAt + 8));
    const long steps = pairs * presentations(timed.resultsTail);
    const double plainWrite = timed.plainWall;
    const double ratio = timed.ratio;
    if (!timed.ok) ++failures;
    // The floor: the plain write, the start with the pairs entered and the
    // training alone, as if making the text cost nothing.
    char floorText[160];
    if (floor.trainingAlone >= 0) {
      const double least = plainWrite + floor.startAndPairs + floor.trainingAlone;
      std::snprintf(floorText, sizeof floorText, "floor %.2f (start and pairs %.4f s, training alone %.4f s)",
                    least / plainWrite, floor.startAndPairs, floor.trainingAlone);
    } else {
      std::snprintf(floorText, sizeof floorText, "start and pairs %.4f s (no quiet run takes these pairs)",
                    floor.startAndPairs);
    }
    std::printf("| %s | %s | %.3f s | plain write %.3f s | %.2f | <= %.1f%s | %.1f | "
                "%.1f MB log, %.1f MB results; %ld steps, %.0f steps/s; cpu %.3f s; %s%s |\n",
                run->name, run->description, timed.median.wall, plainWrite, ratio, run->target,
                ratio <= run->target ? "" : " (missed)", timed.median.peakKiB / 1024.0, timed.logBytes / 1e6,
                timed.resultBytes / 1e6, steps, steps / timed.median.wall, timed.median.cpu, floorText,
                timed.ok ? "" : "; FAILED");
    std::fflush(stdout);
    bench::fs::remove_all(folder);
  }
  return failures == 0 ? 0 : 1;
}
