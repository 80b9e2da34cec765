/*
 * Gives the charts their title font, line colours, see-through ink, and text drawn sideways or in
 * a box beside a point. No chart state is kept between calls. The two drawing functions work
 * between save() and restore(), so the caller's pen, brush and transformation survive them.
 */
#include "qt/charts/paint.h"

#include <QFontMetricsF>
#include <QPalette>
#include <QStringList>
#include <algorithm>

namespace ham::qt {

QFont chartTitleFont(const QFont& font) {
  QFont title = font;
  title.setBold(true);
  // A font sized in pixels reports a point size of -1; it only turns bold.
  if (title.pointSizeF() > 0) title.setPointSizeF(title.pointSizeF() + 1);
  return title;
}

QColor seriesColour(int index) {
  static const QColor colours[] = {{31, 119, 180}, {44, 160, 44},  {214, 39, 40},   {255, 127, 14}, {148, 103, 189},
                                   {140, 86, 75},  {227, 119, 194}, {127, 127, 127}, {188, 189, 34}, {23, 190, 207}};
  constexpr int kCount = sizeof colours / sizeof colours[0];
  // The remainder of a negative index is negative, so the count is added: -1 becomes 9, the last
  // colour.
  return colours[((index % kCount) + kCount) % kCount];
}

QColor withAlpha(QColor colour, int alpha) {
  colour.setAlpha(alpha);
  return colour;
}

void drawVerticalText(QPainter& painter, const QRectF& box, const QString& text) {
  painter.save();
  painter.translate(box.center());
  painter.rotate(-90);
  // The text runs along the turned x axis, so the box's height becomes its line width.
  painter.drawText(QRectF(-box.height() / 2, -box.width() / 2, box.height(), box.width()),
                   Qt::AlignCenter | Qt::TextWordWrap, text);
  painter.restore();
}

void drawValueLabel(QPainter& painter, const QPalette& palette, const QRectF& bounds, QPointF anchor,
                    const QString& text) {
  constexpr double kGap = 10;
  constexpr double kInner = 4;
  const QFontMetricsF metrics(painter.font());
  const QStringList lines = text.split(QLatin1Char('\n'));
  double textWidth = 0;
  for (const QString& line : lines) textWidth = std::max(textWidth, metrics.horizontalAdvance(line));
  // Leading only separates lines, so the last line's share is taken off again.
  const QSizeF size(textWidth + 2 * kInner, lines.size() * metrics.lineSpacing() + 2 * kInner - metrics.leading());

  QPointF corner(anchor.x() + kGap, anchor.y() - kGap - size.height());
  if (corner.x() + size.width() > bounds.right()) corner.setX(anchor.x() - kGap - size.width());
  if (corner.y() < bounds.top()) corner.setY(anchor.y() + kGap);
  // The inner max keeps clamp's upper limit from falling below its lower one; a label wider than
  // bounds starts at their left edge.
  corner.setX(std::clamp(corner.x(), bounds.left(), std::max(bounds.left(), bounds.right() - size.width())));
  corner.setY(std::clamp(corner.y(), bounds.top(), std::max(bounds.top(), bounds.bottom() - size.height())));

  const QRectF box(corner, size);
  painter.save();
  painter.setRenderHint(QPainter::Antialiasing, false);
  painter.setPen(withAlpha(palette.text().color(), 110));
  painter.setBrush(withAlpha(palette.toolTipBase().color(), 240));
  painter.drawRect(box);
  painter.setPen(palette.toolTipText().color());
  painter.drawText(box.adjusted(kInner, kInner, -kInner, -kInner), Qt::AlignLeft | Qt::AlignTop, text);
  painter.restore();
}

}  // namespace ham::qt
