// The engine's kernels and one presentation step with its reports, at the
// sizes of small and of the largest training runs. The log goes to a pane
// that drops its lines and the results file to /dev/null, so the figures are
// the engine's and the formatting's own.
#include <benchmark/benchmark.h>

#include <random>

#include "engine/engine_state.h"
#include "engine/kernels.h"
#include "engine/presentation_step.h"
#include "output/log_channel.h"
#include "output/stop.h"

namespace {

using ham::engine;

class DroppingPane : public ham::LogPane {
 public:
  void appendLine(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

DroppingPane droppingPane;

// Engine state for aLen x bLen with random 0/unity patterns and weights.
void prepare(int aLen, int bLen, int option, int runMode) {
  ham::resetEngineState();
  engine.aLen = aLen;
  engine.bLen = bLen;
  engine.unity = 10;
  engine.limit = 0.5;
  engine.beta = 0.5;
  engine.transferOption = option;
  engine.runMode = runMode;
  std::mt19937 random(7);
  for (int i = 1; i <= ham::kVectorLength; ++i) {
    engine.vecA[i] = (random() & 1) != 0 ? 10 : 0;
    engine.vecB[i] = (random() & 1) != 0 ? 10 : 0;
  }
  for (int r = 1; r <= aLen; ++r) {
    for (int c = 1; c <= bLen; ++c) engine.matW[ham::cellIndex(r, c)] = static_cast<int>(random() % 61) - 30;
  }
  ham::bindLogPane(&droppingPane);
  ham::assignFile(ham::resultsFile, "/dev/null");
  ham::rewriteFile(ham::resultsFile);
}

void sizes(benchmark::internal::Benchmark* b) {
  for (auto [a, bl] : {std::pair{9, 9}, std::pair{27, 100}, std::pair{100, 27}}) b->Args({a, bl});
}

void BM_RecallOption1(benchmark::State& state) {
  prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1, 4);
  for (auto _ : state) ham::recall(engine.matW, engine.aLen, engine.bLen, engine.vecA, engine.netB);
  benchmark::DoNotOptimize(engine.netB.data());
}
BENCHMARK(BM_RecallOption1)->Apply(sizes);

void BM_RecallOption2(benchmark::State& state) {
  prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 2, 4);
  for (auto _ : state) ham::recall(engine.matW, engine.aLen, engine.bLen, engine.vecA, engine.netB);
  benchmark::DoNotOptimize(engine.netB.data());
}
BENCHMARK(BM_RecallOption2)->Apply(sizes);

void BM_LearnIncrement(benchmark::State& state) {
  prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), 1, 4);
  for (auto _ : state) {
    ham::learnIncrement(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matSum, engine.beta);
  }
  benchmark::DoNotOptimize(engine.matSum.data());
}
BENCHMARK(BM_LearnIncrement)->Apply(sizes);

// One step in run mode 4 (every report written), option 1 and option 2.
void presentStep(benchmark::State& state, int option) {
  prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), option, 4);
  const ham::Matrix start = engine.matW;
  for (auto _ : state) {
    engine.matW = start;  // keep the weights from drifting far between runs
    benchmark::DoNotOptimize(ham::presentPair(engine.vecA, engine.vecB, engine.aLen, engine.bLen, engine.matW));
  }
  ham::assignFile(ham::resultsFile, "");
}

void BM_PresentPairOption1(benchmark::State& state) { presentStep(state, 1); }
BENCHMARK(BM_PresentPairOption1)->Apply(sizes);

void BM_PresentPairOption2(benchmark::State& state) { presentStep(state, 2); }
BENCHMARK(BM_PresentPairOption2)->Apply(sizes);

}  // namespace
