// What every chart shares as a widget, those of the Training panel and of the
// analysis windows alike: it follows the pointer to show the value under it,
// paints its whole area in the palette's colours, and saves itself as a PNG
// picture without that pointer label.
#pragma once

#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <optional>

#include "output/status.h"
#include "qt/charts/axis.h"

namespace ham::qt {

// Where a chart draws, at the widget's size: the framed area inside the axes,
// the area within it where the axes run from end to end (short of the frame,
// so that no point or mark lies on it), the two axes and the height of the
// title.
struct ChartFrame {
  QRectF plot;
  QRectF data;
  Axis x;
  Axis y;
  double titleHeight = 0;
};

class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ChartWidget(QWidget* parent = nullptr);

  // Saves the chart as drawn, without the pointer's label, as a PNG file at
  // its size. Returns what went wrong (exportWidgetPng).
  ham::Status exportPng(const QString& path);

 protected:
  // Where the pointer is over the chart; nothing when it is elsewhere or a
  // picture is being saved.
  const std::optional<QPoint>& pointer() const { return pointer_; }

  void mouseMoveEvent(QMouseEvent* event) override;
  void leaveEvent(QEvent* event) override;

 private:
  std::optional<QPoint> pointer_;
};

}  // namespace ham::qt
