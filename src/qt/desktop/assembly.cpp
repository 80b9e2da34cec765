#include "qt/desktop/assembly.h"

#include <QApplication>

#include "qt/analysis/menu.h"
#include "qt/help/menu.h"
#include "qt/setup/dialog.h"

namespace ham::qt {

DesktopWindow assembleDesktopWindow(ham::ProcessList& processes, const QString& autosavePath,
                                    const DialogOverrides& overrides, PairsDialogs* pairsDialogs) {
  QApplication::setApplicationDisplayName(QString::fromLatin1(kWindowTitle));
  DesktopWindow desktop;
  desktop.window = std::make_unique<AppWindow>(processes, overrides);
  AppWindow& window = *desktop.window;
  desktop.pairs = new PairsController(window, autosavePath, pairsDialogs);
  desktop.bitmaps = &addBitmapPanel(window, desktop.pairs->table());
  addSetupCommand(window);
  BitmapPanel* bitmaps = desktop.bitmaps;
  PairTableModel* pairs = &desktop.pairs->table().pairModel();
  installAnalysisMenu(window, {[bitmaps] { bitmaps->recallA(); }, [bitmaps] { return bitmaps->aGrid().pattern(); },
                               [pairs](const std::vector<std::int32_t>& radius, std::int32_t maxFlips) {
                                 pairs->setBasinRadius(radius, maxFlips);
                               }});
  installHelpMenu(window);
  return desktop;
}

}  // namespace ham::qt
