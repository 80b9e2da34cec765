#include "qt/charts/export.h"

#include <QPixmap>
#include <QSaveFile>

namespace ham::qt {

bool writeTextFile(const QString& path, const std::string& text) {
  QSaveFile file(path);
  if (!file.open(QIODevice::WriteOnly)) return false;
  if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size())) {
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

bool saveWidgetPng(QWidget& widget, const QString& path) { return widget.grab().save(path, "PNG"); }

}  // namespace ham::qt
