// A small line chart of an analysis table, drawn with QPainter: one or more
// series of points over shared axes, with a title, axis labels and a legend.
// The x values are whole numbers (k, pairs, grid rows).
#pragma once

#include <QColor>
#include <QPointF>
#include <QString>
#include <optional>
#include <vector>

#include "qt/charts/base.h"

namespace ham::qt {

struct AnalysisSeries {
  QString name;
  QColor color;
  std::vector<QPointF> points;  // in the order they are joined
};

class AnalysisChart : public ChartWidget {
  Q_OBJECT

 public:
  explicit AnalysisChart(QWidget* parent = nullptr);

  // What the chart shows; yRange fixes the y axis (for shares, 0..1),
  // otherwise it runs from 0 to the largest value. Repaints.
  void setChart(const QString& title, const QString& xLabel, const QString& yLabel, std::vector<AnalysisSeries> series,
                std::optional<std::pair<double, double>> yRange = std::nullopt);

  const std::vector<AnalysisSeries>& series() const { return series_; }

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
