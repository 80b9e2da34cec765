// The kernels and one presentation step with its reports, at the small, the
// wide and the tall matrix. The log pane discards its lines and the results
// file goes to /dev/null, so the figures are the engine's and the formats'.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <random>
#include <string_view>

#include "engine/engine_state.h"
#include "engine/kernels.h"
#include "engine/presentation_step.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace {

using namespace ham;

class DiscardingPane : public LogPane {
 public:
  void appendLine(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

DiscardingPane discardingPane;

// A fresh engine of aLen x bLen with random bipolar-free 0/unity patterns and
// a random weight matrix, the results file open on /dev/null.
void prepare(std::int32_t aLen, std::int32_t bLen, std::int32_t option, std::int32_t runMode) {
  resetEngineState();
  bindLogPane(&discardingPane);
  engine.aLen = aLen;
  engine.bLen = bLen;
  engine.unity = 10;
  engine.limit = 0.5;
  engine.beta = 0.5;
  engine.transferOption = option;
  engine.runMode = runMode;
  std::mt19937 random(42);
  for (std::int32_t i = 1; i <= aLen; ++i) engine.vecA[i] = (random() & 1) != 0 ? 10 : 0;
  for (std::int32_t i = 1; i <= bLen; ++i) engine.vecB[i] = (random() & 1) != 0 ? 10 : 0;
  for (std::int32_t r = 1; r <= aLen; ++r) {
    for (std::int32_t c = 1; c <= bLen; ++c) {
      engine.matW[cellIndex(r, c)] = static_cast<std::int32_t>(random() % 41) - 20;
    }
  }
  if (resultsFile.mode() == FileMode::Writing) closeFile(resultsFile);
  assignFile(resultsFile, "/dev/null");
  rewriteFile(resultsFile);
}

void finish(benchmark::State& state) {
  closeFile(resultsFile);
  bindLogPane(nullptr);
  clearPendingLine();
  state.SetItemsProcessed(state.iterations());
}

void BM_Recall(benchmark::State& state) {
  prepare(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
          static_cast<std::int32_t>(state.range(2)), 2);
  for (auto _ : state) {
    recall(engine.matW, engine.aLen, engine.bLen, engine.vecA, engine.netB);
    benchmark::DoNotOptimize(engine.netB.data());
  }
  finish(state);
}

void BM_LearnIncrement(benchmark::State& state) {
  prepare(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
          static_cast<std::int32_t>(state.range(2)), 2);
  for (std::int32_t i = 1; i <= engine.bLen; ++i) engine.netB[i] = engine.vecB[i] - 10 * (i % 2);
  for (auto _ : state) {
    learnIncrement(engine.vecA, engine.aLen, engine.netB, engine.bLen, engine.matSum, engine.beta);
    benchmark::DoNotOptimize(engine.matSum.data());
  }
  finish(state);
}

// One presentation with everything it reports. The cells in use are restored
// after each step (a copy far cheaper than the step) so every iteration
// corrects the same weights.
void BM_PresentPair(benchmark::State& state) {
  prepare(static_cast<std::int32_t>(state.range(0)), static_cast<std::int32_t>(state.range(1)),
          static_cast<std::int32_t>(state.range(2)), static_cast<std::int32_t>(state.range(3)));
  const Matrix start = engine.matW;
  const auto used = static_cast<std::size_t>(cellIndex(engine.aLen, engine.bLen)) + 1;
  for (auto _ : state) {
    presentPair(engine.vecA, engine.vecB, engine.aLen, engine.bLen, engine.matW);
    std::copy_n(start.begin(), used, engine.matW.begin());
  }
  finish(state);
}

void kernelSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"aLen", "bLen", "option"});
  for (const auto& size : {std::pair{9, 9}, std::pair{27, 100}, std::pair{100, 27}}) {
    for (int option : {1, 2}) b->Args({size.first, size.second, option});
  }
}

void stepSizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"aLen", "bLen", "option", "mode"});
  for (const auto& size : {std::pair{9, 9}, std::pair{27, 100}, std::pair{100, 27}}) {
    for (int option : {1, 2}) b->Args({size.first, size.second, option, 4});
  }
}

BENCHMARK(BM_Recall)->Apply(kernelSizes);
BENCHMARK(BM_LearnIncrement)->Apply(kernelSizes);
BENCHMARK(BM_PresentPair)->Apply(stepSizes);

}  // namespace
