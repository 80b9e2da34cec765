/*
 * Hangs the analyses on the window's Analysis menu as lambdas that run long after
 * installAnalysisMenu has returned. The recall entry acts directly, either through the bitmap link
 * or on the main form, while the other entries build a fresh dialog on the stack and wait in its
 * exec() until it closes. The links are therefore captured by value, and the window by reference.
 */
#include "qt/analysis/menu.h"

#include <utility>

#include "qt/analysis/capacity_dialog.h"
#include "qt/analysis/noise_dialog.h"
#include "qt/analysis/sweep_dialog.h"
#include "qt/analysis/trace_dialog.h"
#include "qt/window/top_level.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/recall.h"
#include "ui/pairs/active_set.h"
#include "ui/screen/command_boundary.h"

namespace ham::qt {
namespace {

// Opens an analysis window of type Dialog, made of arguments and the main
// window as its parent, over the main window until closed.
template <typename Dialog, typename... Arguments>
void openAnalysis(AppWindow& window, const Arguments&... arguments) {
  Dialog dialog(arguments..., &window);
  dialog.exec();
}

}  // namespace

void installAnalysisMenu(AppWindow& window, AnalysisLinks links) {
  QMenu* menu = window.analysisMenu();
  menu->addAction(QObject::tr("Recall A from &B"), &window, [&window, recallBitmap = links.recallBitmap] {
    // The active set is looked up at each click, so the entry follows a change of set. A bitmap
    // set leaves before the matrix check, which here covers the boxes' recall alone; recallBitmap
    // must hold a function, since calling an empty std::function throws.
    if (ham::activeSet().gridSet() != nullptr) return recallBitmap();
    if (!window.passesCheck(QObject::tr("Recall A from B"), ham::requireTrainedMatrix)) return;
    const ham::Screen& screen = window.form().screen();
    ham::runCommand(screen, [&screen] { ham::recallAFromB(screen); });
  });
  menu->addSeparator();
  menu->addAction(QObject::tr("&Noise tolerance..."), &window, [&window] { openAnalysis<NoiseDialog>(window); });
  menu->addAction(QObject::tr("&Capacity..."), &window, [&window] { openAnalysis<CapacityDialog>(window); });
  menu->addAction(QObject::tr("&Sweep..."), &window, [&window] { openAnalysis<SweepDialog>(window); });
  menu->addSeparator();
  menu->addAction(QObject::tr("Recall &Trace..."), &window, [&window, bitmapA = std::move(links.bitmapA)] {
    openAnalysis<TraceDialog>(window, window.form().screen(), bitmapA);
  });
  menu->addAction(QObject::tr("B&asins..."), &window, [&window, showRadius = std::move(links.showRadius)] {
    openAnalysis<BasinsDialog>(window, showRadius);
  });
}

}  // namespace ham::qt
