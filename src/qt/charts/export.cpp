/*
 * Writes text through the atomic file writer and a widget's picture through a pixmap, turning a
 * failed save into a Status that carries the path.
 */
#include "qt/charts/export.h"

#include <QFile>
#include <QPixmap>

#include "ui/files/whole_file.h"

namespace ham::qt {

ham::Status exportTextFile(const QString& path, std::string_view text) {
  return ham::writeFileAtomically(QFile::encodeName(path).toStdString(), text);
}

ham::Status exportWidgetPng(QWidget& widget, const QString& path) {
  QPixmap picture(widget.size() * kPngScale);
  // A 400 by 300 widget gets 800 by 600 pixels, yet render() still draws in the widget's own
  // units.
  picture.setDevicePixelRatio(kPngScale);
  picture.fill(widget.palette().base().color());
  widget.render(&picture);
  if (picture.save(path, "PNG")) return {};
  return ham::Status::failure(QObject::tr("%1: cannot write").arg(path).toStdString(), 0,
                              QFile::encodeName(path).toStdString());
}

}  // namespace ham::qt
