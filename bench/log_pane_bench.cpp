// Appends ten and fifty million 64-character lines to the log pane's line
// store, then reads screens of 40 lines at random places as scrolling does.
// Reports the time per line appended and per screen read, the store's memory
// and the resident memory of the process (its peak included), which is to
// stay under 64 MiB at any length.
#include <benchmark/benchmark.h>

#include <chrono>
#include <random>
#include <string>

#include "log_lines.h"
#include "output/log_line_store.h"
#include "resident_memory.h"

namespace {

constexpr std::size_t kScreenRows = 40;
constexpr int kScreens = 2000;

double nanosecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - start).count();
}

void BM_AppendThenScroll(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    ham::LogLineStore store;
    auto start = std::chrono::steady_clock::now();
    bench::appendLogLines(lines, [&store](const std::string& line) { store.appendLine(line); });
    state.counters["ns_per_line"] = nanosecondsSince(start) / static_cast<double>(lines);

    std::mt19937_64 random(12345);
    start = std::chrono::steady_clock::now();
    for (int screen = 0; screen < kScreens; ++screen) {
      const std::size_t first = random() % (lines - kScreenRows);
      store.forEachLine(first, first + kScreenRows,
                        [](std::string_view text) { benchmark::DoNotOptimize(text.data()); });
    }
    state.counters["us_per_random_screen"] = nanosecondsSince(start) / kScreens / 1000;
    state.counters["store_MiB"] = static_cast<double>(store.memoryBytes()) / (1 << 20);
    state.counters["rss_MiB"] = bench::residentMiB("VmRSS");
    state.counters["peak_rss_MiB"] = bench::residentMiB("VmHWM");
  }
}
BENCHMARK(BM_AppendThenScroll)
    ->Arg(10'000'000)
    ->Arg(50'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace
