#include "qt/window/remembered_layout.h"

namespace ham::qt {
namespace {

const char* const kGeometryKey = "window/geometry";
const char* const kStateKey = "window/state";
// Bumped when the panels change in a way an older layout cannot describe.
constexpr int kLayoutVersion = 1;

}  // namespace

void restoreLayout(AppWindow& window, QSettings& settings) {
  const QByteArray builtState = window.saveState(kLayoutVersion);
  QAction* reset = window.viewMenu()->addAction(QObject::tr("&Reset Layout"));
  reset->setToolTip(QObject::tr("Put the window and its panels back as they were at the first start"));
  window.viewMenu()->insertSeparator(reset);
  QObject::connect(reset, &QAction::triggered, &window, [&window, builtState] {
    window.showNormal();
    window.restoreState(builtState, kLayoutVersion);
    window.adjustSize();
  });
  window.restoreGeometry(settings.value(QLatin1String(kGeometryKey)).toByteArray());
  window.restoreState(settings.value(QLatin1String(kStateKey)).toByteArray(), kLayoutVersion);
}

void saveLayout(const AppWindow& window, QSettings& settings) {
  settings.setValue(QLatin1String(kGeometryKey), window.saveGeometry());
  settings.setValue(QLatin1String(kStateKey), window.saveState(kLayoutVersion));
  settings.sync();
}

std::unique_ptr<QSettings> programSettings() {
  return std::make_unique<QSettings>(QStringLiteral("morv100g"), QStringLiteral("morv100gDemo"));
}

}  // namespace ham::qt
