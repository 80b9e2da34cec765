#include "qt/window/remembered_layout.h"

#include <QLayout>

namespace ham::qt {
namespace {

const char* const kGeometryKey = "window/geometry";
const char* const kStateKey = "window/state";
// Bumped when the panels change in a way an older layout cannot describe.
constexpr int kLayoutVersion = 1;

}  // namespace

void restoreLayout(AppWindow& window, QSettings& settings) {
  // The window as built, as a first start shows it: its panels laid out at
  // its size now, as showing it lays them out, so that their state holds
  // the sizes they are shown at.
  window.layout()->activate();
  const QPoint builtPlace = window.pos();
  const QSize builtSize = window.size();
  const QByteArray builtState = window.saveState(kLayoutVersion);
  QAction* reset = window.viewMenu()->addAction(QObject::tr("&Reset Layout"));
  reset->setToolTip(QObject::tr("Put the window and its panels back as they were at the first start"));
  window.viewMenu()->insertSeparator(reset);
  QObject::connect(reset, &QAction::triggered, &window, [&window, builtPlace, builtSize, builtState] {
    // The panels first, so that the window can take its built size (panels
    // moved elsewhere may need a larger one), then once more at that size,
    // so that each panel takes its built share of it.
    window.showNormal();
    window.restoreState(builtState, kLayoutVersion);
    window.resize(builtSize);
    window.move(builtPlace);
    window.restoreState(builtState, kLayoutVersion);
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
