/*
 * Paints a line chart of several series with a title, grid, tick values, axis labels and a legend.
 * setChart stores what to show and asks for a repaint; the paint event and image() both go through
 * draw(), so the screen and a saved picture share one layout. draw() takes its ranges from the
 * stored series, or the given y range, and builds from them one mapping from values to pixels that
 * serves grid and data alike. Extents and ticks are worked out afresh on each draw, so nothing
 * derived can go stale.
 */
#include "qt/analysis_chart.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <vector>

namespace ham::qt {
namespace {

// About this many ticks on an axis.
constexpr double kTicks = 5.0;

// A step of 1, 2 or 5 times a power of ten that cuts span into about kTicks
// parts; at least minimum.
double tickStep(double span, double minimum) {
  // span must be above zero for the logarithm. A span of 12 gives raw 2.4, magnitude 1 and normed
  // 2.4, which rounds up to a step of 5.
  const double raw = span / kTicks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normed = raw / magnitude;
  const double nice = normed <= 1.0 ? 1.0 : normed <= 2.0 ? 2.0 : normed <= 5.0 ? 5.0 : 10.0;
  return std::max(nice * magnitude, minimum);
}

// The multiples of step from low to high.
std::vector<double> ticks(double low, double high, double step) {
  std::vector<double> values;
  // The slack of a billionth of a step keeps a tick that rounding has pushed just past either end.
  // From 3 to 12 with step 5 the ticks are 5 and 10. step must be above zero, or the loop would
  // not end.
  for (double t = std::ceil(low / step - 1e-9) * step; t <= high + step * 1e-9; t += step) values.push_back(t);
  return values;
}

// Repeated adding in ticks() can leave a tiny remainder where zero is meant, so that is written as
// 0; six significant digits hide the same noise in other values.
QString tickText(double value) { return QString::number(std::fabs(value) < 1e-12 ? 0.0 : value, 'g', 6); }

// The smallest and largest x of all points, or 0..1 without points.
std::pair<double, double> xExtent(const std::vector<AnalysisSeries>& series) {
  double low = 0.0;
  double high = 0.0;
  bool any = false;
  for (const AnalysisSeries& s : series) {
    for (const QPointF& p : s.points) {
      // The first point sets both bounds, so data far from zero does not stretch the range down to
      // zero.
      low = any ? std::min(low, p.x()) : p.x();
      high = any ? std::max(high, p.x()) : p.x();
      any = true;
    }
  }
  // A single x value would make the range empty and draw() would divide by zero; points all at 7
  // give 7..8.
  if (!any || high <= low) high = low + 1.0;
  return {low, high};
}

// The top of a y axis that starts at 0: the largest y with 5% headroom, so 200 gives 210. Without
// a positive y it is 1, which keeps the range from being empty.
double yTop(const std::vector<AnalysisSeries>& series) {
  double high = 0.0;
  for (const AnalysisSeries& s : series) {
    for (const QPointF& p : s.points) high = std::max(high, p.y());
  }
  return high > 0.0 ? high * 1.05 : 1.0;
}

}  // namespace

AnalysisChart::AnalysisChart(QWidget* parent) : QWidget(parent) {
  setMinimumSize(320, 220);
  setAutoFillBackground(true);
  QPalette white = palette();
  white.setColor(QPalette::Window, Qt::white);
  setPalette(white);
}

void AnalysisChart::setChart(const QString& title, const QString& xLabel, const QString& yLabel,
                             std::vector<AnalysisSeries> series, std::optional<std::pair<double, double>> yRange) {
  title_ = title;
  xLabel_ = xLabel;
  yLabel_ = yLabel;
  series_ = std::move(series);
  yRange_ = yRange;
  update();
}

QImage AnalysisChart::image(const QSize& size) const {
  QImage picture(size, QImage::Format_RGB32);
  picture.fill(Qt::white);
  // The fill comes before painting because a new QImage holds undefined pixels and draw() paints
  // no background.
  QPainter painter(&picture);
  draw(painter, picture.rect());
  return picture;
}

void AnalysisChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  draw(painter, rect());
}

void AnalysisChart::draw(QPainter& painter, const QRect& area) const {
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(painter.font());
  const int line = metrics.height();
  // The left margin holds the turned y label and the tick values, the top one the title, and the
  // bottom one the tick values and the x label below them.
  const QRect plot = area.adjusted(12 + 2 * line + metrics.horizontalAdvance("0000"), 2 * line, -16, -3 * line);

  painter.setPen(Qt::black);
  const QFont normal = painter.font();
  QFont bold = normal;
  bold.setBold(true);
  painter.setFont(bold);
  painter.drawText(QRect(area.left(), area.top(), area.width(), 2 * line), Qt::AlignCenter, title_);
  painter.setFont(normal);

  const auto [xLow, xHigh] = xExtent(series_);
  const auto [yLow, yHigh] = yRange_.value_or(std::make_pair(0.0, yTop(series_)));
  // Pixels count downward, so y is measured up from the bottom edge: on a range of 0..10 the value
  // 5 sits at half height. Both ranges must be non-empty, as their lengths are divisors.
  const auto at = [&, xLow = xLow, xHigh = xHigh, yLow = yLow, yHigh = yHigh](QPointF p) {
    return QPointF(plot.left() + (p.x() - xLow) / (xHigh - xLow) * plot.width(),
                   plot.bottom() - (p.y() - yLow) / (yHigh - yLow) * plot.height());
  };

  // Grid, ticks and their values; the x values are whole numbers.
  for (const double y : ticks(yLow, yHigh, tickStep(yHigh - yLow, 0.0))) {
    const QPointF left = at({xLow, y});
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(left, QPointF(plot.right(), left.y()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(area.left(), left.y() - line / 2.0, plot.left() - area.left() - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, tickText(y));
  }
  // The minimum of 1 keeps fractions off this axis: a span of 2 would otherwise get a step of 0.5.
  for (const double x : ticks(xLow, xHigh, tickStep(xHigh - xLow, 1.0))) {
    const QPointF bottom = at({x, yLow});
    painter.setPen(QColor(225, 225, 225));
    painter.drawLine(bottom, QPointF(bottom.x(), plot.top()));
    painter.setPen(Qt::black);
    painter.drawText(QRectF(bottom.x() - 40, plot.bottom() + 4, 80, line), Qt::AlignCenter, tickText(x));
  }
  painter.drawRect(plot);
  painter.drawText(QRect(plot.left(), plot.bottom() + line + 6, plot.width(), line), Qt::AlignCenter, xLabel_);
  painter.save();
  // After the move and the quarter turn, the text's own x direction runs up the screen and its
  // origin lies at the plot's middle, hence the rectangle from minus half the height. restore()
  // undoes both for the drawing that follows.
  painter.translate(area.left() + 4, plot.center().y());
  painter.rotate(-90);
  painter.drawText(QRect(-plot.height() / 2, 0, plot.height(), line), Qt::AlignCenter, yLabel_);
  painter.restore();

  // The series, each a line through its points with a dot on each, and the
  // legend in the top right corner of the plot.
  int legendY = plot.top() + 6;
  for (const AnalysisSeries& s : series_) {
    painter.setPen(QPen(s.color, 2));
    QPainterPath path;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      const QPointF p = at(s.points[i]);
      if (i == 0) {
        path.moveTo(p);
      } else {
        path.lineTo(p);
      }
    }
    // The path is drawn while no brush is set, since a brush would fill the area it encloses. The
    // dots then need one, and it is removed again for the next series.
    painter.drawPath(path);
    painter.setBrush(s.color);
    for (const QPointF& p : s.points) painter.drawEllipse(at(p), 3.0, 3.0);
    painter.setBrush(Qt::NoBrush);
    const int textWidth = metrics.horizontalAdvance(s.name);
    // The 34 pixels are the 20 of the sample line, a gap of 6 and 8 left free before the plot's
    // right edge.
    const int legendX = plot.right() - textWidth - 34;
    painter.drawLine(legendX, legendY + line / 2, legendX + 20, legendY + line / 2);
    painter.setPen(Qt::black);
    painter.drawText(QRect(legendX + 26, legendY, textWidth + 4, line), Qt::AlignVCenter, s.name);
    legendY += line + 2;
  }
}

}  // namespace ham::qt
