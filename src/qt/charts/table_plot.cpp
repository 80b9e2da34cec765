#include "qt/charts/table_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <string>
#include <vector>

#include "qt/charts/axis.h"
#include "qt/charts/paint.h"

namespace ham::qt {
namespace {

// At most this many intervals between ticks on an axis.
constexpr int kTicks = 5;

// The smallest and largest x of all points, or 0..1 without points.
std::pair<double, double> xExtent(const std::vector<AnalysisSeries>& series) {
  double low = 0.0;
  double high = 0.0;
  bool any = false;
  for (const AnalysisSeries& s : series) {
    for (const QPointF& p : s.points) {
      low = any ? std::min(low, p.x()) : p.x();
      high = any ? std::max(high, p.x()) : p.x();
      any = true;
    }
  }
  if (!any || high <= low) high = low + 1.0;
  return {low, high};
}

}  // namespace

std::pair<double, double> yExtent(const std::vector<AnalysisSeries>& series,
                                  std::optional<std::pair<double, double>> yRange) {
  if (yRange) return *yRange;
  double low = 0.0;
  double high = 0.0;
  for (const AnalysisSeries& s : series) {
    for (const QPointF& p : s.points) {
      low = std::min(low, p.y());
      high = std::max(high, p.y());
    }
  }
  if (low == 0.0 && high == 0.0) return {0.0, 1.0};
  return {low * 1.05, high * 1.05};
}

AnalysisChart::AnalysisChart(QWidget* parent) : ChartWidget(parent) { setMinimumSize(320, 220); }

void AnalysisChart::setChart(const QString& title, const QString& xLabel, const QString& yLabel,
                             std::vector<AnalysisSeries> series, std::optional<std::pair<double, double>> yRange) {
  title_ = title;
  xLabel_ = xLabel;
  yLabel_ = yLabel;
  series_ = std::move(series);
  yRange_ = yRange;
  update();
}

void AnalysisChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const QRect area = rect();
  painter.fillRect(area, palette().base());
  const QColor ink = palette().text().color();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(painter.font());
  const int line = metrics.height();

  // The title over the plot, broken into lines where it is wider than the
  // chart, half a line of room above and below.
  painter.setPen(ink);
  const QFont normal = painter.font();
  painter.setFont(chartTitleFont(normal));
  const QRect titleBox = painter.boundingRect(area.adjusted(kChartPad, 0, -kChartPad, 0),
                                              Qt::AlignHCenter | Qt::TextWordWrap, title_);
  const int titleHeight = std::max(titleBox.height(), line) + line;
  painter.drawText(QRect(area.left() + kChartPad, area.top(), area.width() - 2 * kChartPad, titleHeight),
                   Qt::AlignCenter | Qt::TextWordWrap, title_);
  painter.setFont(normal);
  const QRect plot = area.adjusted(12 + 2 * line + metrics.horizontalAdvance("0000"), titleHeight, -16, -3 * line);

  // The x values are whole numbers, so x ticks are never closer than 1.
  const auto [xLow, xHigh] = xExtent(series_);
  const auto [yLow, yHigh] = yExtent(series_, yRange_);
  const Axis xAxis = linearAxis(xLow, xHigh, kTicks, 1.0);
  const Axis yAxis = linearAxis(yLow, yHigh, kTicks, 0.0);
  const auto at = [&](QPointF p) {
    return QPointF(plot.left() + axisFraction(xAxis, p.x()) * plot.width(),
                   plot.bottom() - axisFraction(yAxis, p.y()) * plot.height());
  };

  // Grid, ticks and their values.
  const std::vector<std::string> yLabels = tickLabels(yAxis);
  for (std::size_t k = 0; k < yAxis.ticks.size(); ++k) {
    const QPointF left = at({xAxis.lo, yAxis.ticks[k]});
    painter.setPen(withAlpha(ink, 32));
    painter.drawLine(left, QPointF(plot.right(), left.y()));
    painter.setPen(ink);
    painter.drawText(QRectF(area.left(), left.y() - line / 2.0, plot.left() - area.left() - 6, line),
                     Qt::AlignRight | Qt::AlignVCenter, QString::fromStdString(yLabels[k]));
  }
  const std::vector<std::string> xLabels = tickLabels(xAxis);
  for (std::size_t k = 0; k < xAxis.ticks.size(); ++k) {
    const QPointF bottom = at({xAxis.ticks[k], yAxis.lo});
    painter.setPen(withAlpha(ink, 32));
    painter.drawLine(bottom, QPointF(bottom.x(), plot.top()));
    painter.setPen(ink);
    painter.drawText(QRectF(bottom.x() - 40, plot.bottom() + 4, 80, line), Qt::AlignCenter,
                     QString::fromStdString(xLabels[k]));
  }
  painter.drawRect(plot);
  painter.drawText(QRect(plot.left(), plot.bottom() + line + 6, plot.width(), line), Qt::AlignCenter, xLabel_);
  drawVerticalText(painter, QRectF(area.left() + 4, plot.top(), line, plot.height()), yLabel_);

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
    painter.drawPath(path);
    painter.setBrush(s.color);
    for (const QPointF& p : s.points) painter.drawEllipse(at(p), 3.0, 3.0);
    painter.setBrush(Qt::NoBrush);
    const int textWidth = metrics.horizontalAdvance(s.name);
    const int legendX = plot.right() - textWidth - 34;
    painter.drawLine(legendX, legendY + line / 2, legendX + 20, legendY + line / 2);
    painter.setPen(ink);
    painter.drawText(QRect(legendX + 26, legendY, textWidth + 4, line), Qt::AlignVCenter, s.name);
    legendY += line + 2;
  }
}

}  // namespace ham::qt
