// What every chart shares as a widget, those of the Training panel and of the
// analysis windows alike: it follows the pointer to show the value under it,
// paints its whole area in the palette's colours, and saves itself as a PNG
// picture without that pointer label.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

#include "output/status.h"

namespace ham::qt {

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
