#include "qt/charts/markers.h"

#include <QPolygonF>
#include <array>
#include <cmath>
#include <numbers>

namespace ham::qt {
namespace {

// The radius of a mark alone, and how much wider each mark under another is.
constexpr double kRadius = 4.5;
constexpr double kRingWidth = 2.75;

// The regular polygon of `corners` corners on the circle of radius around
// at, its first corner at angle degrees (0 to the right, counter-clockwise
// upward on the screen).
QPolygonF regularPolygon(QPointF at, double radius, int corners, double degrees) {
  QPolygonF polygon;
  for (int k = 0; k < corners; ++k) {
    const double angle = (degrees + 360.0 * k / corners) * std::numbers::pi / 180.0;
    polygon << at + QPointF(radius * std::cos(angle), -radius * std::sin(angle));
  }
  return polygon;
}

}  // namespace

MarkerShape markerShape(int index) {
  static constexpr std::array shapes = {MarkerShape::Circle, MarkerShape::Square, MarkerShape::TriangleUp,
                                        MarkerShape::Diamond, MarkerShape::TriangleDown};
  constexpr int kCount = static_cast<int>(shapes.size());
  return shapes[static_cast<std::size_t>(((index % kCount) + kCount) % kCount)];
}

double markerRadius(int above) { return kRadius + kRingWidth * above; }

void drawMarker(QPainter& painter, QPointF at, MarkerShape shape, double radius) {
  // Every corner of a polygon lies on the circle of radius, and the circle
  // itself is drawn smaller, so that the shapes look about as large.
  switch (shape) {
    case MarkerShape::Circle:
      painter.drawEllipse(at, radius * 0.9, radius * 0.9);
      return;
    case MarkerShape::Square:
      painter.drawPolygon(regularPolygon(at, radius, 4, 45));
      return;
    case MarkerShape::TriangleUp:
      painter.drawPolygon(regularPolygon(at, radius, 3, 90));
      return;
    case MarkerShape::Diamond:
      painter.drawPolygon(regularPolygon(at, radius, 4, 0));
      return;
    case MarkerShape::TriangleDown:
      painter.drawPolygon(regularPolygon(at, radius, 3, 270));
      return;
  }
}

}  // namespace ham::qt
