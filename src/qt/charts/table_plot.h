// A small line chart of an analysis table, drawn with QPainter: one or more
// series of points over shared axes, with a title, axis labels and a legend.
// Each series has marks of its own shape on its points, and where points of
// several series meet, the earlier ones' marks are drawn larger, as rings
// around the later ones, so that lines lying on each other are all seen. The
// x values are whole numbers (k, pairs, grid rows).
#pragma once

#include <QColor>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <optional>
#include <utility>
#include <vector>

#include "qt/charts/axis.h"
#include "qt/charts/base.h"

namespace ham::qt {

struct AnalysisSeries {
  QString name;
  QColor color;
  std::vector<QPointF> points;  // in the order they are joined
};

// The y values a chart of series spans: yRange when given, else from 0 to
// the largest value, reaching down to the smallest when that lies below 0
// (energies), with 5 % room beyond the values; 0..1 when every value is 0 or
// there is none.
std::pair<double, double> yExtent(const std::vector<AnalysisSeries>& series,
                                  std::optional<std::pair<double, double>> yRange);

class AnalysisChart : public ChartWidget {
  Q_OBJECT

 public:
  explicit AnalysisChart(QWidget* parent = nullptr);

  // What the chart shows; its y axis spans yExtent(series, yRange).
  // Repaints.
  void setChart(const QString& title, const QString& xLabel, const QString& yLabel, std::vector<AnalysisSeries> series,
                std::optional<std::pair<double, double>> yRange = std::nullopt);

  const std::vector<AnalysisSeries>& series() const { return series_; }

  // The chart's frame (its data area short of the frame by the largest
  // mark) and the radius of each series' mark on each of its points.
  struct Frame : ChartFrame {
    std::vector<std::vector<double>> markRadius;
  };
  Frame frame() const;

  QSize sizeHint() const override { return {460, 300}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QString title_;
  QString xLabel_;
  QString yLabel_;
  std::vector<AnalysisSeries> series_;
  std::optional<std::pair<double, double>> yRange_;
};

}  // namespace ham::qt
