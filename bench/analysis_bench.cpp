// The analyses' figures: a quiet training run against Solve's run of the
// same pairs, the noise table K = 3 on 256 pairs 9 x 9 (every combination),
// a sweep of 64 settings on one worker and on two, and the basins of the 26
// letters (R = 6, SAMPLES 1000) with the longest wait a Stop could see.
// Usage: analysis_bench WORK_FOLDER (Solve's run writes its files there).
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>

#include "engine/analysis/capacity.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/recall_trace.h"
#include "engine/state/saved_engine.h"
#include "engine/training/run.h"
#include "output/log_channel.h"
#include "output/text_file.h"
#include "ui/analysis/sweep.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/pattern_file_writer.h"
#include "ui/pairs/pattern_set_file.h"

namespace fs = std::filesystem;
using namespace ham;

namespace {

// Times the analyses one after another in a single process and prints each result to stdout as a
// Markdown heading with a table or a line of figures. The first three measurements share one set
// of pairs, which also goes to files because Solve's run reads its input by file name. Trained
// weights reach the noise table and the basins through the shared engine state, not as arguments,
// so training has to come just before them. Each timed call leaves its counts in captured
// variables, which the printing reads afterwards.
constexpr std::int32_t kPairs = 256;
constexpr std::int32_t kLength = 9;

// A log pane that keeps nothing: the run still builds every line.
class DroppedLog : public LogPane {
 public:
  void appendLine(std::string_view) override {}
};

double secondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The best of runs of call, in seconds.
template <typename Call>
double bestOf(int runs, Call&& call) {
  // Larger than a real timing, so the first run replaces it; with runs at 0 it would be returned
  // as it stands.
  double best = 1e300;
  for (int i = 0; i < runs; ++i) {
    const auto start = std::chrono::steady_clock::now();
    call();
    best = std::min(best, secondsSince(start));
  }
  return best;
}

// The destination's size sets how many values are copied, so each vector of a pair must hold at
// least that many; nothing here checks it.
PatternSet asPatternSet(const PairList& pairs) {
  PatternSet set;
  for (const PairValues& pair : pairs) {
    PatternPair copy;
    std::copy_n(pair.a.begin(), copy.a.size(), copy.a.begin());
    std::copy_n(pair.b.begin(), copy.b.size(), copy.b.begin());
    set.pairs.push_back(copy);
  }
  return set;
}

// The reader gets bare values, one to a line, so their order is the format: for main's setup the
// file begins 4, 200, 9, 9, 0, and the fifth line is a constant 0, not a field of setup.
void writeSetup(const RunSetup& setup) {
  TextFile file;
  file.assign(kSetupFileName);
  file.rewrite();
  for (const std::string& value :
       {std::to_string(setup.runMode), std::to_string(setup.maxPresentations), std::to_string(setup.aLen),
        std::to_string(setup.bLen), std::string("0"), std::to_string(setup.beta), std::to_string(setup.limit),
        std::to_string(setup.transferOption), std::to_string(setup.unity)}) {
    file.writeText(value);
    file.writeLine();
  }
  file.close();
}

// Notes the longest time between two questions of an analysis: how long a
// Stop pressed at the worst moment waits.
class GapWatch : public AnalysisProgress {
 public:
  // Always answers true, so the watched analysis is never cut short and its timing covers the full
  // work.
  bool proceed(std::int64_t, std::int64_t) override {
    const auto now = std::chrono::steady_clock::now();
    longest = std::max(longest, std::chrono::duration<double>(now - last_).count());
    last_ = now;
    return true;
  }
  // Call before each analysis, or the first gap would also count the time since the previous one.
  // It leaves longest alone, which therefore holds the worst gap over all the repeats.
  void start() { last_ = std::chrono::steady_clock::now(); }
  double longest = 0.0;

 private:
  std::chrono::steady_clock::time_point last_;
};

// The basins of the 26 letters of examples/letters, trained as that folder's
// setup trains them.
void basinsOfTheLetters() {
  PatternSet letters;
  // The program has already moved into the work folder, so HAM_SOURCE_DIR must be an absolute
  // path. A failed read skips only this section; main still returns 0.
  if (const Status read = readPatternSetFile(HAM_SOURCE_DIR "/examples/letters/letters.pairs", letters); !read.ok()) {
    std::fprintf(stderr, "%s\n", read.message().c_str());
    return;
  }
  RunSetup setup;
  setup.runMode = 2;
  setup.maxPresentations = 1000;
  // These lengths must agree with the 35 and 5 given to analysisPairs below.
  setup.aLen = 35;
  setup.bLen = 5;
  setup.beta = 0.5;
  setup.limit = 0.5;
  // Lives until the function returns, so its scope covers the basins as well as the training they
  // depend on.
  const SavedEngine saved;
  quietTraining(setup, analysisPairs(letters, 35, 5), nullptr);
  const PairList pairs = scaledPairs(analysisPairs(letters, 35, 5));
  BasinRequest request;
  request.maxFlips = 6;
  request.samples = 1000;
  std::int64_t probes = 0;
  GapWatch watch;
  const double seconds = bestOf(3, [&] {
    watch.start();
    // Reset in every repeat, so the printed count is that of one run, not of three.
    probes = 0;
    for (const BasinRow& row : basinsOfAttraction(pairs, request, &watch).rows) probes += row.probes;
  });
  std::printf("## Basins of the 26 letters, R = 6, SAMPLES 1000\n\n");
  std::printf("%lld traced probes in %.3f s (target under 2 s); a Stop waits at most %.4f s (target 0.2 s)\n",
              static_cast<long long>(probes), seconds, watch.longest);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s WORK_FOLDER\n", argv[0]);
    return 2;
  }
  fs::create_directories(argv[1]);
  // From here on relative names, such as those of the setup and pattern files, resolve inside the
  // work folder.
  fs::current_path(argv[1]);
  DroppedLog log;
  bindLogPane(&log);

  RunSetup setup;
  setup.runMode = 4;
  setup.maxPresentations = 200;
  setup.aLen = setup.bLen = kLength;
  setup.beta = 0.5;
  setup.limit = 0.5;
  const PairList pairs = randomPairs(kPairs, kLength, kLength, 0.5, 2026);
  // Both files must exist before startTraining opens them; they carry the setup and pairs that the
  // quiet run takes from memory.
  writeSetup(setup);
  writePatternFiles(asPatternSet(pairs), kAPatternFileName, kBPatternFileName);

  std::printf("## Quiet run against Solve's run (256 pairs 9x9, mode 4, option 1, MAX 200)\n\n");
  TrainingOutcome outcome;
  const double quiet = bestOf(5, [&] {
    const SavedEngine saved;
    outcome = quietTraining(setup, pairs, nullptr);
  });
  const double normal = bestOf(5, [&] {
    const SavedEngine saved;
    startTraining(kAPatternFileName, kBPatternFileName, kSetupFileName);
    trainingLoop();
  });
  std::printf("| run | presentations | s | steps/s |\n|---|---:|---:|---:|\n");
  // Counts one step per pair in each presentation: 200 presentations of 256 pairs make 51,200
  // steps. The quiet run's count serves both rows of the table, as both runs train the same pairs
  // with the same setup.
  const double steps = static_cast<double>(outcome.presentations) * kPairs;
  std::printf("| Solve's run (results file, log lines built) | %d | %.4f | %.0f |\n", outcome.presentations, normal,
              steps / normal);
  std::printf("| quiet run | %d | %.4f | %.0f |\n", outcome.presentations, quiet, steps / quiet);
  std::printf("\nquiet run %.1fx faster\n\n", normal / quiet);

  std::printf("## Noise tolerance, K = 3, 256 pairs 9x9, every combination\n\n");
  // Unlike the timed runs above, this one has no SavedEngine around it.
  quietTraining(setup, pairs, nullptr);  // the trained matrix stays for the table
  NoiseRequest request;
  request.maxFlips = 3;
  std::int64_t recalls = 0;
  const double noise = bestOf(5, [&] {
    recalls = 0;
    for (const NoiseRow& row : noiseTable(pairs, request, nullptr)) recalls += row.recalls;
  });
  std::printf("%lld recalls in %.4f s (%.0f recalls/s)\n\n", static_cast<long long>(recalls), noise, recalls / noise);

  std::printf("## Sweep of 64 settings (256 pairs 9x9, mode 2, MAX 100)\n\n");
  // The loops below add 4 x 4 x 2 x 2 = 64 rows under this header, the first being 0.25,0.3,1,50.
  std::string gridText = "beta,limit,option,max\n";
  for (const char* beta : {"0.25", "0.5", "0.75", "1"}) {
    for (const char* limit : {"0.3", "0.5", "0.7", "0.9"}) {
      for (const char* option : {"1", "2"}) {
        for (const char* max : {"50", "100"}) gridText += std::string(beta) + "," + limit + "," + option + "," + max + "\n";
      }
    }
  }
  SweepGrid grid;
  if (const Status read = parseSweepGrid("grid", gridText, grid); !read.ok()) {
    std::fprintf(stderr, "%s\n", read.message().c_str());
    return 1;
  }
  // Changes the setup the earlier sections used, so it must stay after them.
  setup.runMode = 2;
  std::printf("| workers | s | speed-up |\n|---:|---:|---:|\n");
  double one = 0.0;
  // One worker has to come first, because its time is the base of the speed-up: 2.0 s and then 1.0
  // s would print 1.00 and 2.00.
  for (const int workers : {1, 2}) {
    const double s = bestOf(3, [&] { runSweep(setup, grid, pairs, workers, nullptr); });
    if (workers == 1) one = s;
    std::printf("| %d | %.3f | %.2f |\n", workers, s, one / s);
  }
  std::printf("\n");
  basinsOfTheLetters();
  // The pane is a local of main, so it is unbound before it goes out of scope.
  bindLogPane(nullptr);
  return 0;
}
