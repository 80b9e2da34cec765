#include "qt/charts/export.h"

#include <QFile>
#include <QPixmap>

#include "ui/files/whole_file.h"

namespace ham::qt {

QString exportTextFile(const QString& path, std::string_view text) {
  return QString::fromStdString(ham::writeFileAtomically(QFile::encodeName(path).toStdString(), text));
}

QString exportWidgetPng(QWidget& widget, const QString& path) {
  QPixmap picture(widget.size() * kPngScale);
  picture.setDevicePixelRatio(kPngScale);
  picture.fill(widget.palette().base().color());
  widget.render(&picture);
  if (picture.save(path, "PNG")) return QString();
  return QObject::tr("%1: cannot write").arg(path);
}

}  // namespace ham::qt
