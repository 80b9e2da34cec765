/*
 * Draws patterns as square black and white cells, in a widget edited with the mouse and in pixmaps
 * without lines. Elements count from 1, row by row, and painting and hit testing share the same
 * columns and cell size, so a click meets the cell drawn under it. A press chooses the brush, then
 * press and drag both go through paintAt, which emits edited; setPattern replaces everything
 * without that signal.
 */
#include "qt/pairs/bitmap_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace ham::qt {
namespace {

constexpr int kPreferredCell = 18;

int gridColumns(const ham::PatternShape& shape) { return ham::hasGrid(shape) ? shape.grid.width : shape.length; }
int gridRows(const ham::PatternShape& shape) { return ham::hasGrid(shape) ? shape.grid.height : 1; }

// Draws the cells of pattern, cell pixels square, from the top left of painter.
void drawCells(QPainter& painter, const ham::PatternShape& shape, const ham::PatternElements& pattern, int cell,
               bool lines) {
  const int columns = gridColumns(shape);
  for (int element = 1; element <= shape.length; ++element) {
    // In an 8-column grid element 10 lands in column 9 % 8 = 1 and row 9 / 8 = 1, both counted
    // from 0.
    const QRect box(((element - 1) % columns) * cell, ((element - 1) / columns) * cell, cell, cell);
    painter.fillRect(box, pattern[static_cast<std::size_t>(element)] != 0 ? Qt::black : Qt::white);
    if (lines) {
      painter.setPen(Qt::gray);
      // A one-pixel pen draws one pixel past the rectangle's right and bottom, so the box is
      // shrunk to keep the lines inside the cell.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
  }
}

}  // namespace

BitmapGrid::BitmapGrid(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void BitmapGrid::setPattern(const ham::PatternShape& shape, const ham::PatternElements& pattern) {
  shape_ = shape;
  pattern_ = pattern;
  updateGeometry();
  update();
}

// At least 1 even for an empty shape, because cellSize divides by it.
int BitmapGrid::columns() const { return std::max(gridColumns(shape_), 1); }
int BitmapGrid::rows() const { return std::max(gridRows(shape_), 1); }
// The largest whole cell that fits both ways: 100 x 50 pixels for 8 x 8 cells give min(12, 6) = 6.
int BitmapGrid::cellSize() const { return std::max(std::min(width() / columns(), height() / rows()), 1); }

int BitmapGrid::elementAt(QPoint pos) const {
  const int cell = cellSize();
  // Tested before dividing, as -5 / 18 is 0 and a drag left of the grid would paint its first
  // column.
  if (pos.x() < 0 || pos.y() < 0) return 0;
  const int column = pos.x() / cell;
  const int row = pos.y() / cell;
  if (column >= columns() || row >= rows()) return 0;
  const int element = row * columns() + column + 1;
  return element <= shape_.length ? element : 0;
}

QSize BitmapGrid::sizeHint() const { return {columns() * kPreferredCell, rows() * kPreferredCell}; }

void BitmapGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawCells(painter, shape_, pattern_, cellSize(), true);
}

void BitmapGrid::mousePressEvent(QMouseEvent* event) {
  const int element = elementAt(event->position().toPoint());
  if (element == 0) return;
  // The first cell decides the whole drag: begun on a set cell it clears, begun on a clear one it
  // sets, so crossing a cell twice does not flip it back.
  brush_ = pattern_[static_cast<std::size_t>(element)] != 0 ? 0 : 1;
  paintAt(event->position().toPoint());
}

void BitmapGrid::mouseMoveEvent(QMouseEvent* event) {
  if (event->buttons() & Qt::LeftButton) paintAt(event->position().toPoint());
}

void BitmapGrid::paintAt(QPoint pos) {
  const int element = elementAt(pos);
  // Mouse moves within a cell already painted end here, so edited is emitted only for a real
  // change.
  if (element == 0 || pattern_[static_cast<std::size_t>(element)] == brush_) return;
  pattern_[static_cast<std::size_t>(element)] = brush_;
  update();
  emit edited();
}

QPixmap patternThumbnail(const ham::PatternShape& shape, const ham::PatternElements& pattern, int cellPixels) {
  QPixmap pixmap(gridColumns(shape) * cellPixels, gridRows(shape) * cellPixels);
  QPainter painter(&pixmap);
  drawCells(painter, shape, pattern, cellPixels, false);
  return pixmap;
}

}  // namespace ham::qt
