// Drawing pieces shared by the charts of the Training panel and of the
// analysis windows: margins, the
// title font, see-through ink, sideways text and the pointer's value label.
#pragma once

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QPalette>
#include <QPointF>
#include <QRectF>
#include <QString>

namespace ham::qt {

// The space between a chart's edge and anything drawn in it, in pixels.
inline constexpr int kChartPad = 8;

// font, bold and one point larger, for a chart's title.
QFont chartTitleFont(const QFont& font);

// colour with the given alpha (0..255).
QColor withAlpha(QColor colour, int alpha);

// The colour of a chart's line number index (0, 1, ...): blue, green, red,
// then further colours that tell lines apart, repeating after ten.
QColor seriesColour(int index);

// Draws text turned a quarter left (read bottom to top), centred in box and
// broken into lines where it is longer than the box is high.
void drawVerticalText(QPainter& painter, const QRectF& box, const QString& text);

// Draws text (lines split at "\n") in a framed box beside anchor, on the side
// where it fits inside bounds, in the painter's font and the tool tip colours
// of palette.
void drawValueLabel(QPainter& painter, const QPalette& palette, const QRectF& bounds, QPointF anchor,
                    const QString& text);

}  // namespace ham::qt
