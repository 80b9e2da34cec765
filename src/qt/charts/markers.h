// The marks drawn on the points of an analysis chart's lines: a shape of its
// own for each line, so that lines lying on each other can still be told
// apart by their marks, drawn larger underneath where the points of several
// lines meet.
#pragma once

#include <QPainter>
#include <QPointF>

namespace ham::qt {

enum class MarkerShape { Circle, Square, TriangleUp, Diamond, TriangleDown };

// The shape of line number index (0, 1, ...), repeating after five.
MarkerShape markerShape(int index);

// The radius of a mark with `above` marks of later lines drawn over it at the
// same place: each one a ring wider than the mark over it.
double markerRadius(int above);

// Draws a mark of shape centred on at, within radius of it (the pen's
// width aside), in the painter's pen and brush.
void drawMarker(QPainter& painter, QPointF at, MarkerShape shape, double radius);

}  // namespace ham::qt
