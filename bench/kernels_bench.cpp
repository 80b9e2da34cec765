// The engine's kernels and one presentation step with its reports, at the
// sizes of small and of the largest training runs. The kernels that compute
// with reals run by their reference path and by their fast path (benchmark
// names .../reference/... and .../fast/...); the integer kernels have one
// path. The log goes to a pane that drops its lines and the results file to
// /dev/null, so the figures are the engine's and the formatting's own.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>

#include "engine/math/kernel_paths.h"
#include "engine/math/kernels.h"
#include "engine/state/engine_record.h"
#include "engine/training/presentation_step.h"
#include "output/log_channel.h"
#include "output/stop.h"

namespace {

using ham::engine;

class DroppingPane : public ham::LogPane {
 public:
  void appendLine(std::string_view line) override { benchmark::DoNotOptimize(line.data()); }
};

DroppingPane droppingPane;

// Engine state for aLen x bLen with random 0/unity patterns, net values and
// weights.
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
    engine.netB[i] = static_cast<int>(random() % 61) - 30;
  }
  for (int r = 1; r <= aLen; ++r) {
    for (int c = 1; c <= bLen; ++c) engine.matW[ham::cellIndex(r, c)] = static_cast<int>(random() % 61) - 30;
  }
  ham::bindLogPane(&droppingPane);
  ham::resultsFile.assign("/dev/null");
  ham::resultsFile.rewrite();
}

// Prepares the state from the benchmark's arguments: aLen, bLen and the
// option (1 when not given).
void prepareFor(const benchmark::State& state) {
  const int option = state.range(2) == 0 ? 1 : static_cast<int>(state.range(2));
  prepare(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)), option, 4);
}

constexpr std::pair<int, int> kSizes[] = {{9, 9}, {27, 100}, {100, 27}, {64, 42}};

void sizes(benchmark::internal::Benchmark* b) {
  b->ArgNames({"a", "b"});
  for (auto [a, bl] : kSizes) b->Args({a, bl});
}

void sizesAndOptions(benchmark::internal::Benchmark* b) {
  b->ArgNames({"a", "b", "option"});
  for (int option : {1, 2}) {
    for (auto [a, bl] : kSizes) b->Args({a, bl, option});
  }
}

enum class Path { kReference, kFast };

// Times one kernel by the path asked for; the inputs are patterns, which the
// fast path always takes.
template <typename Reference, typename Fast>
void timePath(benchmark::State& state, Path path, Reference reference, Fast fast) {
  prepareFor(state);
  for (auto _ : state) {
    if (path == Path::kReference) {
      reference();
    } else if (!fast()) {
      state.SkipWithError("the fast path declined");
      break;
    }
    benchmark::ClobberMemory();
  }
}

void recall(benchmark::State& state, Path path) {
  timePath(
      state, path,
      [] { ham::reference::recall(engine.matW, engine.aLen, engine.bLen, engine.vecA, engine.netB); },
      [] { return ham::fast::recall(engine.matW, engine.aLen, engine.bLen, engine.vecA, engine.netB); });
}
BENCHMARK_CAPTURE(recall, reference, Path::kReference)->Apply(sizesAndOptions);
BENCHMARK_CAPTURE(recall, fast, Path::kFast)->Apply(sizesAndOptions);

void learnIncrement(benchmark::State& state, Path path) {
  timePath(
      state, path,
      [] {
        ham::reference::learnIncrement(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matSum,
                                       engine.beta);
      },
      [] {
        return ham::fast::learnIncrement(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matSum,
                                         engine.beta);
      });
}
BENCHMARK_CAPTURE(learnIncrement, reference, Path::kReference)->Apply(sizesAndOptions);
BENCHMARK_CAPTURE(learnIncrement, fast, Path::kFast)->Apply(sizesAndOptions);

// The correction: the fast path against learnIncrement and addMatrix, at the
// sizes whose rows do not overlap, where the fast path takes it.
void addIncrement(benchmark::State& state, Path path) {
  timePath(
      state, path,
      [] {
        ham::reference::learnIncrement(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matSum,
                                       engine.beta);
        ham::addMatrix(engine.matW, engine.aLen, engine.bLen, engine.matSum, engine.matW);
      },
      [] {
        return ham::fast::addIncrement(engine.matW, engine.vecA, engine.aLen, engine.vecB, engine.bLen,
                                       engine.matSum, engine.beta);
      });
}
void rowsApartAndOptions(benchmark::internal::Benchmark* b) {
  b->ArgNames({"a", "b", "option"});
  for (int option : {1, 2}) {
    for (auto [a, bl] : {std::pair{9, 9}, std::pair{64, 42}, std::pair{100, 27}}) b->Args({a, bl, option});
  }
}
BENCHMARK_CAPTURE(addIncrement, reference, Path::kReference)->Apply(rowsApartAndOptions);
BENCHMARK_CAPTURE(addIncrement, fast, Path::kFast)->Apply(rowsApartAndOptions);

void learnPair(benchmark::State& state, Path path) {
  timePath(
      state, path,
      [] { ham::reference::learnPair(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matDelta); },
      [] { return ham::fast::learnPair(engine.vecA, engine.aLen, engine.vecB, engine.bLen, engine.matDelta); });
}
BENCHMARK_CAPTURE(learnPair, reference, Path::kReference)->Apply(sizesAndOptions);
BENCHMARK_CAPTURE(learnPair, fast, Path::kFast)->Apply(sizesAndOptions);

void thresholdVector(benchmark::State& state, Path path) {
  timePath(
      state, path, [] { ham::reference::thresholdVector(engine.netB, engine.outB, engine.bLen); },
      [] { return ham::fast::thresholdVector(engine.netB, engine.outB, engine.bLen); });
}
BENCHMARK_CAPTURE(thresholdVector, reference, Path::kReference)->Apply(sizes);
BENCHMARK_CAPTURE(thresholdVector, fast, Path::kFast)->Apply(sizes);

void addMatrix(benchmark::State& state) {
  prepareFor(state);
  for (auto _ : state) {
    ham::addMatrix(engine.matW, engine.aLen, engine.bLen, engine.matSum, engine.matW);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(addMatrix)->Apply(sizes);

void compareTolerant(benchmark::State& state) {
  prepareFor(state);
  engine.runMode = 2;  // no bit-error line
  for (auto _ : state) benchmark::DoNotOptimize(ham::compareTolerant(engine.vecB, engine.netB, engine.bLen));
}
BENCHMARK(compareTolerant)->Apply(sizes);

// One step in run mode 4 (every report written), option 1 and option 2.
void presentPair(benchmark::State& state) {
  prepareFor(state);
  const ham::Matrix start = engine.matW;
  for (auto _ : state) {
    // Keep the weights from drifting far between runs; only the cells in use,
    // so that the copy does not outweigh the step.
    std::copy_n(start.begin(), engine.aLen * engine.bLen + 1, engine.matW.begin());
    benchmark::DoNotOptimize(
        ham::presentPair(engine.vecA, engine.vecB, engine.aLen, engine.bLen, engine.matW));
  }
  ham::resultsFile.assign("");
}
BENCHMARK(presentPair)->Apply(sizesAndOptions);

}  // namespace
