#include "qt/charts/table_plot.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "qt/charts/markers.h"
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

AnalysisChart::Frame AnalysisChart::frame() const {
  const QFontMetrics metrics(font());
  const int line = metrics.height();
  Frame f;
  // The title over the plot, broken into lines where it is wider than the
  // chart, half a line of room above and below.
  const QRect titleBox = QFontMetrics(chartTitleFont(font()))
                             .boundingRect(QRect(0, 0, std::max(1, width() - 2 * kChartPad), 100000),
                                           Qt::AlignHCenter | Qt::TextWordWrap, title_);
  f.titleHeight = std::max(titleBox.height(), line) + line;
  f.plot = QRectF(rect().adjusted(12 + 2 * line + metrics.horizontalAdvance("0000"), static_cast<int>(f.titleHeight),
                                  -16, -3 * line));

  // The x values are whole numbers, so x ticks are never closer than 1.
  const auto [xLow, xHigh] = xExtent(series_);
  const auto [yLow, yHigh] = yExtent(series_, yRange_);
  f.x = linearAxis(xLow, xHigh, kTicks, 1.0);
  f.y = linearAxis(yLow, yHigh, kTicks, 0.0);

  // Points within a hundredth of each axis of one another meet: each mark
  // makes room for the marks of later series drawn over it.
  const double xNear = (f.x.hi - f.x.lo) / 100;
  const double yNear = (f.y.hi - f.y.lo) / 100;
  double largest = markerRadius(0);
  for (std::size_t i = 0; i < series_.size(); ++i) {
    std::vector<double>& radius = f.markRadius.emplace_back();
    for (const QPointF& p : series_[i].points) {
      int above = 0;
      for (std::size_t j = i + 1; j < series_.size(); ++j) {
        above += std::ranges::any_of(series_[j].points, [&](const QPointF& q) {
          return std::abs(q.x() - p.x()) <= xNear && std::abs(q.y() - p.y()) <= yNear;
        });
      }
      radius.push_back(markerRadius(above));
      largest = std::max(largest, radius.back());
    }
  }
  const double margin = std::min({largest + 2, f.plot.width() / 4, f.plot.height() / 4});
  f.data = f.plot.adjusted(margin, margin, -margin, -margin);
  return f;
}

void AnalysisChart::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.fillRect(rect(), palette().base());
  const QColor ink = palette().text().color();
  const QColor paper = palette().base().color();
  painter.setRenderHint(QPainter::Antialiasing);
  const QFontMetrics metrics(font());
  const int line = metrics.height();
  const Frame f = frame();
  const QRectF& plot = f.plot;
  const auto at = [&](QPointF p) {
    return QPointF(f.data.left() + axisFraction(f.x, p.x()) * f.data.width(),
                   f.data.bottom() - axisFraction(f.y, p.y()) * f.data.height());
  };

  painter.setPen(ink);
  painter.setFont(chartTitleFont(font()));
  painter.drawText(QRectF(kChartPad, 0, width() - 2 * kChartPad, f.titleHeight), Qt::AlignCenter | Qt::TextWordWrap,
                   title_);
  painter.setFont(font());

  // Grid, ticks and their values.
  const std::vector<std::string> yLabels = tickLabels(f.y);
  for (std::size_t k = 0; k < f.y.ticks.size(); ++k) {
    const double y = at({f.x.lo, f.y.ticks[k]}).y();
    painter.setPen(withAlpha(ink, 32));
    painter.drawLine(QPointF(plot.left(), y), QPointF(plot.right(), y));
    painter.setPen(ink);
    painter.drawText(QRectF(0, y - line / 2.0, plot.left() - 6, line), Qt::AlignRight | Qt::AlignVCenter,
                     QString::fromStdString(yLabels[k]));
  }
  const std::vector<std::string> xLabels = tickLabels(f.x);
  for (std::size_t k = 0; k < f.x.ticks.size(); ++k) {
    const double x = at({f.x.ticks[k], f.y.lo}).x();
    painter.setPen(withAlpha(ink, 32));
    painter.drawLine(QPointF(x, plot.top()), QPointF(x, plot.bottom()));
    painter.setPen(ink);
    painter.drawText(QRectF(x - 40, plot.bottom() + 4, 80, line), Qt::AlignCenter, QString::fromStdString(xLabels[k]));
  }
  painter.drawRect(plot);
  painter.drawText(QRectF(plot.left(), plot.bottom() + line + 6, plot.width(), line), Qt::AlignCenter, xLabel_);
  drawVerticalText(painter, QRectF(4, plot.top(), line, plot.height()), yLabel_);

  // The series' lines, then their marks over every line, each outlined in
  // the background's colour so that a ring stands apart from the mark in it.
  for (const AnalysisSeries& s : series_) {
    painter.setPen(QPen(s.color, 2));
    QPainterPath path;
    for (std::size_t i = 0; i < s.points.size(); ++i) {
      if (i == 0) {
        path.moveTo(at(s.points[i]));
      } else {
        path.lineTo(at(s.points[i]));
      }
    }
    painter.drawPath(path);
  }
  painter.setPen(QPen(paper, 1));
  for (std::size_t i = 0; i < series_.size(); ++i) {
    painter.setBrush(series_[i].color);
    for (std::size_t k = 0; k < series_[i].points.size(); ++k) {
      drawMarker(painter, at(series_[i].points[k]), markerShape(static_cast<int>(i)), f.markRadius[i][k]);
    }
  }

  // The legend in the top right corner of the plot: each series' line with
  // its mark, and its name.
  double legendY = plot.top() + 6;
  for (std::size_t i = 0; i < series_.size(); ++i) {
    const AnalysisSeries& s = series_[i];
    const int textWidth = metrics.horizontalAdvance(s.name);
    const double legendX = plot.right() - textWidth - 34;
    const QPointF middle(legendX + 10, legendY + line / 2.0);
    painter.setPen(QPen(s.color, 2));
    painter.drawLine(middle - QPointF(10, 0), middle + QPointF(10, 0));
    painter.setPen(QPen(paper, 1));
    painter.setBrush(s.color);
    drawMarker(painter, middle, markerShape(static_cast<int>(i)), markerRadius(0));
    painter.setBrush(Qt::NoBrush);
    painter.setPen(ink);
    painter.drawText(QRectF(legendX + 26, legendY, textWidth + 4, line), Qt::AlignVCenter, s.name);
    legendY += line + 2;
  }
}

}  // namespace ham::qt
