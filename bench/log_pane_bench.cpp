// Appends ten million 64-character lines to the log pane's line store and
// reports the time and the memory each line costs.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "output/log_line_store.h"

namespace {

constexpr std::size_t kLines = 10'000'000;
constexpr std::size_t kLineLength = 64;

void BM_AppendTenMillionLines(benchmark::State& state) {
  std::string line(kLineLength, ' ');
  std::size_t memoryBytes = 0;
  std::chrono::nanoseconds appending{0};
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    ham::LogLineStore store;
    for (std::size_t i = 0; i < kLines; ++i) {
      line[i % kLineLength] = static_cast<char>('0' + i % 10);
      store.appendLine(line);
    }
    benchmark::DoNotOptimize(store.line(kLines - 1).data());
    appending += std::chrono::steady_clock::now() - start;
    memoryBytes = store.memoryBytes();
    state.PauseTiming();  // the store's release is no part of appending
    { ham::LogLineStore released = std::move(store); }
    state.ResumeTiming();
  }
  const double lines = static_cast<double>(kLines) * static_cast<double>(state.iterations());
  state.counters["ns_per_line"] = static_cast<double>(appending.count()) / lines;
  state.counters["bytes_per_line"] = static_cast<double>(memoryBytes) / kLines;
  state.counters["text_bytes_per_line"] = static_cast<double>(kLineLength);
}
BENCHMARK(BM_AppendTenMillionLines)->Unit(benchmark::kMillisecond)->Iterations(3)->UseRealTime();

}  // namespace
