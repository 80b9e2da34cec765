/*
 * Builds an analysis dialog on the stack over the assembled window, sets its input, shows and runs
 * it, then settles so that the results are drawn before the capture. Both scenes return 0 when the
 * image was written, else 1.
 */
#include "recall_scenes.h"

#include <QApplication>
#include <QDockWidget>
#include <QScreen>

#include "capture.h"
#include "qt/analysis/basins_dialog.h"
#include "qt/analysis/trace_dialog.h"

namespace ham::screenshot {

int traceShot(const ham::qt::DesktopWindow& desktop, int k, const char* output) {
  ham::qt::AppWindow& window = *desktop.window;
  ham::qt::BitmapPanel* bitmaps = desktop.bitmaps;
  ham::qt::TraceDialog trace(window.form().screen(), [bitmaps] { return bitmaps->aGrid().pattern(); }, &window);
  trace.setGeometry(QApplication::primaryScreen()->geometry());
  trace.setStart(ham::qt::TraceDialog::Start::FlippedPair);
  trace.pair().setValue(k);
  trace.show();
  trace.run();
  settle();
  return grab(trace, output) ? 0 : 1;
}

int basinsShot(const ham::qt::DesktopWindow& desktop, int maxFlips, const char* output) {
  ham::qt::AppWindow& window = *desktop.window;
  ham::qt::PairTableModel& pairs = desktop.pairs->table().pairModel();
  ham::qt::BasinsDialog basins(
      [&pairs](const std::vector<std::int32_t>& radius, std::int32_t r) { pairs.setBasinRadius(radius, r); }, &window);
  // Beside the pair table, so that its radius column shows.
  const QRect screen = QApplication::primaryScreen()->geometry();
  // The table's right edge in the window's coordinates plus a gap of 8: an edge at 600 gives 608,
  // and adjusted moves only the left side there.
  const int left = desktop.pairs->table().mapTo(&window, QPoint(desktop.pairs->table().width(), 0)).x() + 8;
  basins.setGeometry(screen.adjusted(left, 0, 0, 0));
  basins.maxFlips().setValue(maxFlips);
  basins.show();
  basins.run();
  settle();
  // Grabbing the dialog alone would miss the radius column, which the main window draws.
  return grabArea(screen, QString::fromLocal8Bit(output)) ? 0 : 1;
}

}  // namespace ham::screenshot
