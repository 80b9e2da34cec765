#include "qt/desktop/assembly.h"

#include <QApplication>
#include <QScreen>
#include <QStatusBar>

#include "qt/analysis/menu.h"
#include "qt/desktop/first_layout.h"
#include "qt/help/menu.h"
#include "qt/setup/dialog.h"
#include "qt/setup/preferences.h"
#include "ui/processes/instance_guard.h"

namespace ham::qt {
namespace {

// Tells this copy in the status line (after what it says already) when
// another copy works in its folder,
// asking the process list as the single-instance guard does: the guard will
// end this copy at its first Solve, Predict or matrix command.
void tellOfAnotherCopy(AppWindow& window) {
  if (ham::numInstancesValid(window.form().screen())) return;
  const QString sentence =
      AppWindow::tr("Another copy works in this folder: Solve, Predict and the matrix commands will end this one");
  const QString before = window.statusBar()->currentMessage();
  window.statusBar()->showMessage(before.isEmpty() ? sentence : before + QStringLiteral("  ") + sentence);
}

}  // namespace

DesktopWindow assembleDesktopWindow(ham::ProcessList& processes, const QString& autosavePath,
                                    const DialogOverrides& overrides, PairsDialogs* pairsDialogs) {
  QApplication::setApplicationDisplayName(QString::fromLatin1(kWindowTitle));
  DesktopWindow desktop;
  desktop.window = std::make_unique<AppWindow>(processes, overrides);
  AppWindow& window = *desktop.window;
  desktop.pairs = new PairsController(window, autosavePath, pairsDialogs);
  desktop.bitmaps = &addBitmapPanel(window, desktop.pairs->table());
  addSetupCommand(window);
  addPreferencesCommand(window);
  BitmapPanel* bitmaps = desktop.bitmaps;
  PairTableModel* pairs = &desktop.pairs->table().pairModel();
  installAnalysisMenu(window, {[bitmaps] { bitmaps->recallA(); }, [bitmaps] { return bitmaps->aGrid().pattern(); },
                               [pairs](const std::vector<std::int32_t>& radius, std::int32_t maxFlips) {
                                 pairs->setBasinRadius(radius, maxFlips);
                               }});
  installHelpMenu(window);
  arrangeFirstLayout(desktop, window.screen()->availableGeometry());
  tellOfAnotherCopy(window);
  return desktop;
}

}  // namespace ham::qt
