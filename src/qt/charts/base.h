// What the charts of the Training panel share as widgets: they follow the
// pointer to show the value under it, paint their whole area, and save
// themselves as PNG pictures without that pointer label.
#pragma once

#include <QPoint>
#include <QString>
#include <QWidget>
#include <optional>

namespace ham::qt {

class ChartWidget : public QWidget {
  Q_OBJECT

 public:
  explicit ChartWidget(QWidget* parent = nullptr);

  // Saves the chart as drawn, without the pointer's label, as a PNG file at
  // its size. Returns false when the file cannot be written.
  bool exportPng(const QString& path);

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
