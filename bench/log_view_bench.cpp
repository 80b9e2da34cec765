// Appends ten and fifty million 64-character lines to the log pane on screen,
// with the live repaint of a training run (a paint every 50 ms), on Qt's
// offscreen platform unless another is chosen; then paints the pane scrolled
// to its end, to its middle (first with the middle's text read back from the
// store's file, then again) and to random places. Reports the time per line
// appended and per paint, and the resident memory of the process (its peak
// included), which is to stay under 64 MiB at any length.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QScrollBar>
#include <chrono>
#include <cstdlib>
#include <random>
#include <string>

#include "log_lines.h"
#include "qt/log/live_repaint.h"
#include "qt/log/view.h"
#include "resident_memory.h"

namespace {

constexpr int kPaints = 200;

double microsecondsSince(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count();
}

// Mean time in microseconds of `paints` paints of view, each scrolled by
// position() first.
template <typename Position>
double paintMicroseconds(ham::qt::LogView& view, int paints, Position position) {
  double total = 0;
  for (int k = 0; k < paints; ++k) {
    view.verticalScrollBar()->setValue(position());
    const auto start = std::chrono::steady_clock::now();
    view.viewport()->repaint();
    total += microsecondsSince(start);
  }
  return total / paints;
}

void BM_LogViewRunThenScroll(benchmark::State& state) {
  const auto lines = static_cast<std::size_t>(state.range(0));
  for (auto _ : state) {
    ham::qt::LiveRepaint liveRepaint;
    ham::qt::LogView view(nullptr, &liveRepaint);
    liveRepaint.setBeforeRepaint([&view] { view.syncToStore(); });
    view.resize(385, 353);
    view.show();
    const auto start = std::chrono::steady_clock::now();
    bench::appendLogLines(lines, [&view](const std::string& line) { view.appendLine(line); });
    QCoreApplication::processEvents();
    state.counters["ns_per_line"] = microsecondsSince(start) * 1000 / static_cast<double>(lines);

    const int end = view.verticalScrollBar()->maximum();
    std::mt19937 random(12345);
    state.counters["paint_end_us"] = paintMicroseconds(view, kPaints, [end] { return end; });
    state.counters["paint_middle_first_us"] = paintMicroseconds(view, 1, [end] { return end / 2; });
    state.counters["paint_middle_us"] = paintMicroseconds(view, kPaints, [end] { return end / 2; });
    state.counters["paint_random_us"] =
        paintMicroseconds(view, kPaints, [&random, end] { return static_cast<int>(random() % (end + 1u)); });
    state.counters["rss_MiB"] = bench::residentMiB("VmRSS");
    state.counters["peak_rss_MiB"] = bench::residentMiB("VmHWM");
  }
}
BENCHMARK(BM_LogViewRunThenScroll)
    ->Arg(10'000'000)
    ->Arg(50'000'000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->UseRealTime();

}  // namespace

int main(int argc, char** argv) {
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}
