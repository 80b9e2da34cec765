/*
 * Draws one series of points as a line chart with axes, titles and a value label at the pointer.
 * The layout is not stored: frame() works it out from the widget's size, font, texts and the
 * series' bounds, and both painting and pointer lookup call it, so they agree on where a point
 * lies. Painting goes through the series' summary by pixel column, while the pointer label and the
 * CSV read the points themselves. The setters and clear() ask for a repaint; appending a point
 * does not.
 */
#include "qt/charts/series_plot.h"

#include <QPainter>
#include <QPolygonF>
#include <algorithm>
#include <cmath>
#include <vector>

#include "qt/charts/export.h"
#include "qt/charts/paint.h"

namespace ham::qt {
namespace {

constexpr int kTickLength = 4;
// The room between the frame and the ends of the axes, in pixels.
constexpr double kDataMargin = 6;
// The radius of the dot that shows a series of one point.
constexpr double kDotRadius = 3;
// How a title breaks into lines.
constexpr int kTitleFlags = Qt::AlignCenter | Qt::TextWordWrap;

// The height of text broken into lines at width in the font of metrics.
double wrappedHeight(const QFontMetrics& metrics, double width, const QString& text) {
  if (text.isEmpty()) return 0;
  // The rectangle is far taller than a title needs, so only the width decides where the text
  // breaks.
  return metrics.boundingRect(QRect(0, 0, std::max(1, static_cast<int>(width)), 100000), kTitleFlags, text).height();
}

QString qs(const std::string& text) { return QString::fromStdString(text); }

int widestLabel(const QFontMetrics& metrics, const std::vector<std::string>& labels) {
  int widest = 0;
  for (const std::string& label : labels) widest = std::max(widest, metrics.horizontalAdvance(qs(label)));
  return widest;
}

}  // namespace

SeriesChart::SeriesChart(QWidget* parent) : ChartWidget(parent) {}

void SeriesChart::setTitle(const QString& title) {
  title_ = title;
  update();
}

void SeriesChart::setAxisTitles(const QString& xTitle, const QString& yTitle) {
  xTitle_ = xTitle;
  yTitle_ = yTitle;
  update();
}

void SeriesChart::setLineColour(const QColor& colour) {
  lineColour_ = colour;
  update();
}

void SeriesChart::setValueDecimals(int decimals) {
  // formatValue takes -1 for a number written in full (see seriesCsv), so a negative count must
  // not reach the y values.
  valueDecimals_ = std::max(0, decimals);
  update();
}

void SeriesChart::setLogX(bool log) {
  logX_ = log;
  update();
}

// The caller asks for the repaint, which lets many points be added for one drawing. Refused points
// return false; a failing store raises CommandError.
bool SeriesChart::appendPoint(double x, double y) { return series_.append(x, y); }

void SeriesChart::clear() {
  series_.clear();
  update();
}

// The order matters: the height fixes the y ticks, their labels' width fixes the left edge, and
// only then is the width for the x ticks known.
SeriesChart::Frame SeriesChart::frame() const {
  const QFontMetrics metrics = fontMetrics();
  const QFontMetrics titleMetrics(chartTitleFont(font()));
  const int line = metrics.height();
  const bool empty = series_.empty();
  // The bounds of an empty series must not be read, as its summary has no first or last span; 1 to
  // 10 stands in.
  const double minX = empty ? 1 : series_.minX();
  const double maxX = empty ? 10 : series_.maxX();

  Frame frame;
  frame.titleHeight = wrappedHeight(titleMetrics, width() - 2 * kChartPad, title_);
  const double top = kChartPad + (title_.isEmpty() ? line / 2 : frame.titleHeight + kChartPad);
  // From the bottom up: padding, x title, gap, tick labels, tick marks, gap. With a line height of
  // 16 that is 8 + 16 + 2 + 16 + 4 + 2 = 48 pixels.
  const double bottom = kChartPad + line + 2 + line + kTickLength + 2;
  const double plotHeight = std::max(1.0, height() - top - bottom);
  // One tick per 1.8 line heights: 300 pixels at a line height of 16 give 10.
  const int yTicks = std::max(2, static_cast<int>(plotHeight / (line * 1.8)));
  // Zero is always part of the range asked for: values from 3 to 7 ask for 0 to 7, values from -5
  // to -2 for -5 to 0.
  frame.y = linearAxis(std::min(0.0, empty ? 0 : series_.minY()), std::max(0.0, empty ? 1 : series_.maxY()),
                       yTicks, std::pow(10.0, -valueDecimals_));
  const double yTitleWidth = std::max<double>(line, wrappedHeight(metrics, plotHeight, yTitle_));
  const double left = kChartPad + yTitleWidth + 6 + widestLabel(metrics, tickLabels(frame.y)) + kTickLength + 3;

  // Ticks far enough apart for their labels: a first guess at the labels'
  // width decides how many fit.
  frame.x = logX_ ? logAxis(minX, maxX) : linearAxis(minX, maxX, 10, 1);
  const std::vector<std::string> guess = tickLabels(frame.x);
  // The last x label is centred on its tick and may reach half its width past the plot.
  const double right = kChartPad + metrics.horizontalAdvance(qs(guess.back())) / 2.0;
  const double plotWidth = std::max(1.0, width() - left - right);
  if (!logX_) {
    // Each label gets its own width plus two line heights: 400 pixels with labels 30 wide and a
    // line height of 16 give 400 / 62, so 6 ticks.
    const int xTicks = std::max(1, static_cast<int>(plotWidth / (widestLabel(metrics, guess) + 2 * line)));
    frame.x = linearAxis(minX, maxX, xTicks, 1);
  }
  frame.plot = QRectF(left, top, plotWidth, plotHeight);
  // Taking at most a quarter from each side leaves the data area at least half the plot, so its
  // width is never zero where pointAt() divides by it.
  const double margin = std::min({kDataMargin, plotWidth / 4, plotHeight / 4});
  frame.data = frame.plot.adjusted(margin, margin, -margin, -margin);
  return frame;
}

std::optional<std::size_t> SeriesChart::pointAt(QPoint pos) const {
  const Frame f = frame();
  // One more pixel to the right and below lets the pointer count while it is on the frame's line.
  if (series_.empty() || !f.plot.adjusted(0, 0, 1, 1).contains(pos)) return std::nullopt;
  // In the margin beside the data the fraction falls below 0 or above 1, and the nearest point is
  // then the first or the last.
  const double x = axisValue(f.x, (pos.x() - f.data.left()) / f.data.width());
  return nearestPoint(series_, f.x, x);
}

ham::Status SeriesChart::exportCsv(const QString& path, const std::string& header) const {
  // The y values are rounded to the same decimals as in the pointer's label. A point that cannot
  // be read back raises CommandError here rather than giving a Status.
  return exportTextFile(path, seriesCsv(series_, header, valueDecimals_));
}

void SeriesChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const Frame f = frame();
  const QRectF& plot = f.plot;
  const QFontMetrics metrics = fontMetrics();
  const QColor ink = palette().text().color();
  const auto toX = [&](double v) { return f.data.left() + axisFraction(f.x, v) * f.data.width(); };
  // Widget y grows downward, so larger values are measured up from the bottom.
  const auto toY = [&](double v) { return f.data.bottom() - axisFraction(f.y, v) * f.data.height(); };

  // Grid, then the frame over it.
  const auto drawUpright = [&](double tick) {
    painter.drawLine(QPointF(toX(tick), plot.top()), QPointF(toX(tick), plot.bottom()));
  };
  painter.setPen(QPen(withAlpha(ink, 14), 0));
  for (double tick : f.x.minorTicks) drawUpright(tick);
  painter.setPen(QPen(withAlpha(ink, 32), 0));
  for (double tick : f.x.ticks) drawUpright(tick);
  for (double tick : f.y.ticks) painter.drawLine(QPointF(plot.left(), toY(tick)), QPointF(plot.right(), toY(tick)));
  painter.setPen(QPen(withAlpha(ink, 140), 0));
  painter.drawRect(plot);

  // Tick marks and labels; an x label that would touch the one before it is
  // left out.
  const std::vector<std::string> xLabels = tickLabels(f.x);
  // Far enough left that the first label is never skipped. Later, if a label ends at 120, one
  // starting at 124 is left out but keeps its tick mark; lastRight stays at 120 for the next.
  double lastRight = -1e9;
  for (std::size_t i = 0; i < f.x.ticks.size(); ++i) {
    const double x = toX(f.x.ticks[i]);
    painter.drawLine(QPointF(x, plot.bottom()), QPointF(x, plot.bottom() + kTickLength));
    const QString label = qs(xLabels[i]);
    const double halfWidth = metrics.horizontalAdvance(label) / 2.0;
    if (x - halfWidth < lastRight + 6) continue;
    painter.drawText(QPointF(x - halfWidth, plot.bottom() + kTickLength + 2 + metrics.ascent()), label);
    lastRight = x + halfWidth;
  }
  const std::vector<std::string> yLabels = tickLabels(f.y);
  for (std::size_t i = 0; i < f.y.ticks.size(); ++i) {
    const double y = toY(f.y.ticks[i]);
    painter.drawLine(QPointF(plot.left() - kTickLength, y), QPointF(plot.left(), y));
    const QString label = qs(yLabels[i]);
    // y is the text's baseline: with ascent 12 and descent 4 it lies 4 pixels below the tick,
    // which centres the text on it.
    painter.drawText(QPointF(plot.left() - kTickLength - 3 - metrics.horizontalAdvance(label),
                             y + (metrics.ascent() - metrics.descent()) / 2.0),
                     label);
  }

  // Titles.
  painter.setPen(ink);
  painter.drawText(QRectF(plot.left(), height() - kChartPad - metrics.height(), plot.width(), metrics.height()),
                   Qt::AlignCenter, xTitle_);
  // Must stay the same sum as in frame(), which reserved this width left of the tick labels.
  const double yTitleWidth = std::max<double>(metrics.height(), wrappedHeight(metrics, plot.height(), yTitle_));
  drawVerticalText(painter, QRectF(kChartPad, plot.top(), yTitleWidth, plot.height()), yTitle_);
  painter.setFont(chartTitleFont(font()));
  painter.drawText(QRectF(kChartPad, kChartPad, width() - 2 * kChartPad, f.titleHeight), kTitleFlags, title_);
  // The texts below, and drawValueLabel's measuring, use the painter's font, so the title's must
  // not stay set.
  painter.setFont(font());

  if (series_.empty()) {
    painter.setPen(withAlpha(ink, 120));
    painter.drawText(plot, Qt::AlignCenter, tr("No data yet"));
    return;
  }

  // The line: per pixel column of the axis a stroke from its first point
  // through its extremes to its last, joined to the next column.
  const int columns = std::max(1, static_cast<int>(f.data.width()));
  // Rounding down the count makes columns slightly wider than a pixel: a width of 400.5 gives 400
  // columns that still fill it exactly.
  const double columnWidth = f.data.width() / columns;
  QPolygonF line;
  for (const ColumnSpan& span : decimate(series_, f.x, columns)) {
    const double x = f.data.left() + (span.column + 0.5) * columnWidth;
    line << QPointF(x, toY(span.first));
    // A column with first 2, last 3, low 1 and high 5 is stroked 2, 1, 5, 3 at one x, covering its
    // whole range; a flat column needs no extremes.
    if (span.low != span.high) line << QPointF(x, toY(span.low)) << QPointF(x, toY(span.high));
    line << QPointF(x, toY(span.last));
  }
  painter.save();
  // The extra pixel keeps strokes that run along the frame from being cut.
  painter.setClipRect(plot.adjusted(-1, -1, 1, 1));
  painter.setRenderHint(QPainter::Antialiasing);
  // A one-pixel pen: the raster engine strokes wider ones many times slower.
  painter.setPen(QPen(lineColour_, 0));
  painter.drawPolyline(line);
  // A single point gives a line without length, so a dot shows it instead.
  if (series_.size() == 1) {
    painter.setBrush(lineColour_);
    painter.drawEllipse(line.front(), kDotRadius, kDotRadius);
  }
  painter.restore();

  // The point under the pointer.
  const std::optional<std::size_t> hovered = pointer() ? pointAt(*pointer()) : std::nullopt;
  if (!hovered) return;
  // This is the point's exact place, while the line is drawn at column centres, so the ring can
  // sit slightly beside the stroke.
  const QPointF at(toX(series_.x(*hovered)), toY(series_.y(*hovered)));
  painter.setPen(QPen(withAlpha(ink, 90), 0, Qt::DashLine));
  painter.drawLine(QPointF(at.x(), plot.top()), QPointF(at.x(), plot.bottom()));
  // The restore() above also switched antialiasing off again.
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setPen(QPen(lineColour_, 2));
  painter.setBrush(palette().base());
  painter.drawEllipse(at, 4, 4);
  drawValueLabel(painter, palette(), plot, at,
                 xTitle_ + QLatin1Char(' ') + qs(formatValue(series_.x(*hovered), -1)) + QLatin1Char('\n') + yTitle_ +
                     QLatin1Char(' ') + qs(formatValue(series_.y(*hovered), valueDecimals_)));
}

}  // namespace ham::qt
