/*
 * Keeps the pointer's position for the charts built on it, repainting as it moves or leaves, and
 * sets it aside during a PNG export.
 */
#include "qt/charts/base.h"

#include <QMouseEvent>

#include "qt/charts/export.h"

namespace ham::qt {

ChartWidget::ChartWidget(QWidget* parent) : QWidget(parent) {
  // Without tracking, Qt reports moves only while a button is held.
  setMouseTracking(true);
  // Qt then leaves the background unpainted, so a chart must paint its whole area itself.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

ham::Status ChartWidget::exportPng(const QString& path) {
  const std::optional<QPoint> pointer = pointer_;
  pointer_.reset();
  ham::Status exported = exportWidgetPng(*this, path);
  pointer_ = pointer;
  return exported;
}

void ChartWidget::mouseMoveEvent(QMouseEvent* event) {
  pointer_ = event->position().toPoint();
  update();
}

void ChartWidget::leaveEvent(QEvent*) {
  pointer_.reset();
  update();
}

}  // namespace ham::qt
