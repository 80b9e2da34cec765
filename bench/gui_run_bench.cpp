// Run (a) through the desktop program's window on Qt's offscreen platform:
// the pattern table filled through the window's check boxes and Add button,
// then Solve pressed. Reports the wall time against the runner's on the same
// run, the peak memory against the size of the log's text, and the longest
// gap between two repaints from the press of Solve to its end (the press and
// the end count as repaints). Each time is the median of five. Prints one
// row of the benchmark table. Usage: gui_run_bench RUNNER WORK_FOLDER
#include <unistd.h>

#include <QApplication>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QEvent>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "engine/state/engine_record.h"
#include "qt/log/view.h"
#include "qt/window/top_level.h"
#include "resident_memory.h"
#include "run_support.h"
#include "ui/pairs/pattern_table.h"
#include "ui/processes/system_list.h"
#include "ui/screen/check_boxes.h"

namespace {

constexpr double kTimeTarget = 1.5;      // of the runner's time
constexpr double kMemoryTarget = 1.5;    // of the log's text
constexpr double kRepaintTargetMs = 100;

// Notes the paints of every widget while it records, and the longest time
// between two of them.
class PaintClock : public QObject {
 public:
  void start() {
    clock_.start();
    last_ = 0;
    recording_ = true;
  }
  void stop() {
    note();
    recording_ = false;
  }
  double longestGapMs() const { return static_cast<double>(longest_) / 1e6; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (recording_ && event->type() == QEvent::Paint) note();
    return QObject::eventFilter(object, event);
  }

 private:
  void note() {
    const qint64 now = clock_.nsecsElapsed();
    longest_ = std::max(longest_, now - last_);
    last_ = now;
  }
  QElapsedTimer clock_;
  qint64 last_ = 0;
  qint64 longest_ = 0;
  bool recording_ = false;
};

// Boxes must not appear in the benchmark: each one is counted instead.
class CountingDialogs : public ham::Dialogs {
 public:
  std::string inputBox(const std::string&, const std::string&, const std::string& text) override {
    ++shown;
    return text;
  }
  void messageBox(const std::string&) override { ++shown; }
  void errorReport(const std::string&, const std::string&) override { ++shown; }
  int shown = 0;
};

struct GuiRun {
  double seconds = 0;
  double longestGapMs = 0;
  std::uintmax_t logBytes = 0;
  int boxes = 0;
};

// One run (a) through a fresh window in the working folder.
GuiRun runThroughWindow(ham::ProcessList& processes, PaintClock& paints) {
  ham::resetPatternTable();
  CountingDialogs dialogs;
  ham::qt::DialogOverrides overrides;
  overrides.dialogs = &dialogs;
  auto window = std::make_unique<ham::qt::AppWindow>(processes, overrides);
  window->show();
  QCoreApplication::processEvents();
  const ham::qt::WindowControls& controls = window->form().controls();

  GuiRun run;
  QElapsedTimer clock;
  clock.start();
  for (const std::vector<bool>& ticked : bench::randomPairs(bench::kRunA.pairs)) {
    for (int box = 0; box < 16; ++box) controls.checkBox[ham::boxWithCaption(bench::kCaptions[box])]->setChecked(ticked[box]);
    controls.button[1]->click();
  }
  paints.start();
  controls.button[6]->click();
  paints.stop();
  QCoreApplication::processEvents();
  run.seconds = static_cast<double>(clock.nsecsElapsed()) / 1e9;
  run.longestGapMs = paints.longestGapMs();
  controls.memo1->store().forEachLine(0, controls.memo1->store().size(),
                                      [&run](std::string_view line) { run.logBytes += line.size() + 1; });
  run.boxes = dialogs.shown;
  return run;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s RUNNER WORK_FOLDER\n", argv[0]);
    return 2;
  }
  const std::string runner = bench::fs::absolute(argv[1]).string();
  const bench::fs::path work = bench::fs::absolute(argv[2]);

  // The runner first, while this process is small: a child's peak memory
  // counts from the fork.
  const bench::fs::path runnerFolder = work / "gui-runner";
  bench::prepareFolder(runnerFolder, bench::kRunA);
  const bench::TimedRun timed = bench::timeRunner(runner, runnerFolder, bench::kRunA);
  bench::fs::remove_all(runnerFolder);

  const bench::fs::path folder = work / "gui";
  bench::prepareFolder(folder, bench::kRunA);
  if (chdir(folder.c_str()) != 0) return 1;
  setenv("QT_QPA_PLATFORM", "offscreen", 0);
  QApplication application(argc, argv);
  PaintClock paints;
  application.installEventFilter(&paints);
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();

  std::vector<double> times;
  std::vector<double> gaps;
  GuiRun run;
  for (int k = 0; k < bench::kRepeats; ++k) {
    bench::removeOutputs(folder);  // new files, as the runner's runs write
    run = runThroughWindow(*processes, paints);
    times.push_back(run.seconds);
    gaps.push_back(run.longestGapMs);
  }
  const double peakMiB = bench::residentMiB("VmHWM");
  const double logMiB = static_cast<double>(run.logBytes) / (1024.0 * 1024.0);
  const double seconds = bench::median(times);
  const double longestGap = *std::max_element(gaps.begin(), gaps.end());
  const double ratio = seconds / timed.median.wall;
  const bool ok = timed.ok && run.boxes == 0;
  const bool met = ratio <= kTimeTarget && peakMiB <= kMemoryTarget * logMiB && longestGap <= kRepaintTargetMs;
  std::printf("| GUI (a) | run (a) through the window, offscreen: table filled, Solve pressed | %.3f s | runner %.3f s | "
              "%.2f | <= %.1f; gap <= %.0f ms; peak <= %.1f x log%s | %.1f | log text %.1f MiB, peak %.2f x log; "
              "longest repaint gap %.0f ms%s |\n",
              seconds, timed.median.wall, ratio, kTimeTarget, kRepaintTargetMs, kMemoryTarget, met ? "" : " (missed)",
              peakMiB, logMiB, peakMiB / logMiB, longestGap, ok ? "" : "; FAILED");
  std::fflush(stdout);
  bench::fs::current_path(work);
  bench::fs::remove_all(folder);
  return ok ? 0 : 1;
}
