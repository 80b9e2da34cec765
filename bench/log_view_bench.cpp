// Appends ten million 64-character lines to the log pane on screen, with the
// live repaint of a training run (a paint every 100 ms), on Qt's offscreen
// platform unless another is chosen; reports the time and memory per line.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <string>

#include "qt/live_repaint.h"
#include "qt/log_view.h"

namespace {

constexpr std::size_t kLines = 10'000'000;
constexpr std::size_t kLineLength = 64;

void BM_LogViewAppendsDuringARun(benchmark::State& state) {
  std::string line(kLineLength, ' ');
  std::size_t memoryBytes = 0;
  std::chrono::nanoseconds appending{0};
  for (auto _ : state) {
    ham::qt::LiveRepaint pump;
    auto view = std::make_unique<ham::qt::LogView>(nullptr, &pump);
    pump.setLogView(view.get());
    view->resize(385, 353);
    view->show();
    const auto start = std::chrono::steady_clock::now();
    for (std::size_t i = 0; i < kLines; ++i) {
      line[i % kLineLength] = static_cast<char>('0' + i % 10);
      view->appendLine(line);
    }
    QCoreApplication::processEvents();
    appending += std::chrono::steady_clock::now() - start;
    memoryBytes = view->store().memoryBytes();
    state.PauseTiming();
    view.reset();
    state.ResumeTiming();
  }
  const double lines = static_cast<double>(kLines) * static_cast<double>(state.iterations());
  state.counters["ns_per_line"] = static_cast<double>(appending.count()) / lines;
  state.counters["bytes_per_line"] = static_cast<double>(memoryBytes) / kLines;
}
BENCHMARK(BM_LogViewAppendsDuringARun)->Unit(benchmark::kMillisecond)->Iterations(1)->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
