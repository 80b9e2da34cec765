/*
 * Copies pixels from the primary screen instead of rendering widgets, so a window must be shown
 * and settled before its capture.
 */
#include "capture.h"

#include <QApplication>
#include <QPixmap>
#include <QScreen>
#include <QThread>
#include <cstdio>

namespace ham::screenshot {

bool grabArea(const QRect& area, const QString& path) {
  const QPixmap shot = QApplication::primaryScreen()->grabWindow(0, area.x(), area.y(), area.width(), area.height());
  if (shot.save(path)) return true;
  std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
  return false;
}

bool grab(QWidget& window, const char* path) { return grabArea(window.frameGeometry(), QString::fromLocal8Bit(path)); }

void settle() {
  // Twenty rounds with 10 ms sleeps leave the window system at least 200 ms, pending events being
  // handled in each round.
  for (int i = 0; i < 20; ++i) {
    QApplication::processEvents();
    QThread::msleep(10);
  }
}

}  // namespace ham::screenshot
