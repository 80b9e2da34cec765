// A line chart of one series over presentation numbers, drawn with QPainter:
// title, axes with nice ticks and a light grid, axis titles (each broken
// into lines where the chart is too small for it on one), the line (one
// stroke per pixel column, so a million points draw quickly; a single point
// as a dot), an optional
// logarithmic x axis, and the point nearest the pointer with its values.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstddef>
#include <optional>
#include <string>

#include "qt/charts/axis.h"
#include "qt/charts/base.h"
#include "qt/charts/point_series.h"

namespace ham::qt {

class SeriesChart : public ChartWidget {
  Q_OBJECT

 public:
  explicit SeriesChart(QWidget* parent = nullptr);

  void setTitle(const QString& title);
  void setAxisTitles(const QString& xTitle, const QString& yTitle);
  void setLineColour(const QColor& colour);

  // Digits after the point of the y values in the pointer's label and the
  // CSV text; the y ticks are never finer than that. 0 at the start.
  void setValueDecimals(int decimals);

  // Switches the x axis between linear and logarithmic and repaints.
  void setLogX(bool log);
  bool logX() const { return logX_; }

  // Adds a point; the chart shows it at its next repaint (update()), so a
  // caller adding many points decides how often to repaint. Fails like
  // ChartSeries::append (returns false, nothing added).
  bool appendPoint(double x, double y);

  // Removes every point and repaints.
  void clear();

  const ChartSeries& series() const { return series_; }

  // The chart's frame, its data area a margin short of the frame.
  using Frame = ChartFrame;
  Frame frame() const;

  // The index of the point nearest pos along the x axis when pos lies inside
  // the plot area; nothing when it does not or the series is empty.
  std::optional<std::size_t> pointAt(QPoint pos) const;

  // Writes header and a row "x,y" per point to path (see seriesCsv). Returns
  // what went wrong (exportTextFile).
  ham::Status exportCsv(const QString& path, const std::string& header) const;

  QSize sizeHint() const override { return {420, 220}; }
  QSize minimumSizeHint() const override { return {170, 120}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  ChartSeries series_;
  QString title_;
  QString xTitle_;
  QString yTitle_;
  QColor lineColour_{31, 119, 180};
  int valueDecimals_ = 0;
  bool logX_ = false;
};

}  // namespace ham::qt
