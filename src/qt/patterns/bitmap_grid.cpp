/*
 * Draws a pattern's elements as black and white cells, both in an editable widget and in a small
 * pixmap. The two share one drawing helper, which lays the elements out row by row in the columns
 * that gridColumns() gives. In the widget, a press picks the brush value from the cell it hits,
 * and the press and the drag after it write that value into the widget's own copy of the pattern.
 * Each change asks for a repaint and emits edited().
 */
#include "qt/patterns/bitmap_grid.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

namespace ham::qt {
namespace {

constexpr int kPreferredCell = 18;
constexpr int kSmallestCell = 3;

// Draws the cells of pattern, cell pixels each, from the top left of painter;
// lines draws each cell's edge in gray.
void drawCells(QPainter& painter, const ham::PatternShape& shape, const ham::PatternElements& pattern, QSize cell,
               bool lines) {
  const int columns = gridColumns(shape);
  for (int element = 1; element <= shape.length; ++element) {
    // Elements count from 1, so element - 1 gives the place: with 5 columns, element 7 has 6 % 5 =
    // 1 and 6 / 5 = 1, the second cell of the second row.
    const QRect box(((element - 1) % columns) * cell.width(), ((element - 1) / columns) * cell.height(), cell.width(),
                    cell.height());
    painter.fillRect(box, pattern[static_cast<std::size_t>(element)] != 0 ? Qt::black : Qt::white);
    if (lines) {
      painter.setPen(Qt::gray);
      // With a one-pixel pen drawRect covers one pixel more than the rectangle's width and height;
      // the -1 keeps the edge inside the cell.
      painter.drawRect(box.adjusted(0, 0, -1, -1));
    }
  }
}

}  // namespace

int gridColumns(const ham::PatternShape& shape) {
  // A new grid has a shape of length 0. The lower limit of 1 matters because cellSize(),
  // drawCells() and patternThumbnail() divide by this result.
  return std::max(ham::hasGrid(shape) ? shape.grid.width : shape.length, 1);
}

int gridRows(const ham::PatternShape& shape) { return std::max(ham::hasGrid(shape) ? shape.grid.height : 1, 1); }

BitmapGrid::BitmapGrid(QWidget* parent) : QWidget(parent) {
  setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Preferred);
}

void BitmapGrid::setPattern(const ham::PatternShape& shape, const ham::PatternElements& pattern) {
  shape_ = shape;
  pattern_ = pattern;
  // Both size hints follow from the shape, so the layout has to ask for them again.
  updateGeometry();
  update();
}

int BitmapGrid::columns() const { return gridColumns(shape_); }
int BitmapGrid::rows() const { return gridRows(shape_); }
// The tighter direction decides: 100 x 40 pixels for 10 columns and 5 rows give min(10, 8) = 8.
// The lower limit of 1 keeps elementAt() from dividing by zero in a very small widget.
int BitmapGrid::cellSize() const { return std::max(std::min(width() / columns(), height() / rows()), 1); }

int BitmapGrid::elementAt(QPoint pos) const {
  const int cell = cellSize();
  // Tested before the division, which rounds toward zero: x = -5 with cells of 8 would otherwise
  // count as column 0.
  if (pos.x() < 0 || pos.y() < 0) return 0;
  const int column = pos.x() / cell;
  const int row = pos.y() / cell;
  if (column >= columns() || row >= rows()) return 0;
  const int element = row * columns() + column + 1;
  // A grid can have more cells than the shape has elements. With 4 columns, row 2 and column 3
  // give 2 * 4 + 3 + 1 = 12, which is no element when the length is 10.
  return element <= shape_.length ? element : 0;
}

QSize BitmapGrid::sizeHint() const { return {columns() * kPreferredCell, rows() * kPreferredCell}; }

QSize BitmapGrid::minimumSizeHint() const { return {columns() * kSmallestCell, rows() * kSmallestCell}; }

void BitmapGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  drawCells(painter, shape_, pattern_, QSize(cellSize(), cellSize()), true);
}

void BitmapGrid::mousePressEvent(QMouseEvent* event) {
  if (readOnly_) return QWidget::mousePressEvent(event);
  const int element = elementAt(event->position().toPoint());
  if (element == 0) return;
  // The brush is the opposite of the pressed cell, so the paintAt() below does change that cell;
  // the brush then stays the same for the whole drag.
  brush_ = pattern_[static_cast<std::size_t>(element)] != 0 ? 0 : 1;
  paintAt(event->position().toPoint());
}

void BitmapGrid::mouseMoveEvent(QMouseEvent* event) {
  if (readOnly_) return QWidget::mouseMoveEvent(event);
  if (event->buttons() & Qt::LeftButton) paintAt(event->position().toPoint());
}

void BitmapGrid::paintAt(QPoint pos) {
  const int element = elementAt(pos);
  // Moves within a cell that already has the brush value stop here, without a repaint or another
  // edited().
  if (element == 0 || pattern_[static_cast<std::size_t>(element)] == brush_) return;
  pattern_[static_cast<std::size_t>(element)] = brush_;
  update();
  emit edited();
}

QPixmap patternThumbnail(const ham::PatternShape& shape, const ham::PatternElements& pattern) {
  // Square cells of 2 to 8 pixels that keep a thumbnail within about
  // kThumbnailWidth x kThumbnailHeight; a pattern of one row keeps cells at
  // least kThumbnailHeight high, edged, so that it reads as cells, not a line.
  constexpr int kThumbnailWidth = 120;
  constexpr int kThumbnailHeight = 21;
  const int columns = gridColumns(shape);
  const int rows = gridRows(shape);
  // A 6 x 5 grid gives min(120 / 6, 21 / 5) = 4. The lower limit wins over the thumbnail's width:
  // 100 columns give 1, raised to 2, and so a pixmap 200 pixels wide.
  const int side = std::clamp(std::min(kThumbnailWidth / columns, kThumbnailHeight / rows), 2, 8);
  const bool oneRow = rows == 1;
  const QSize cell(side, oneRow ? std::max(side, kThumbnailHeight / 2) : side);
  QPixmap pixmap(columns * cell.width(), rows * cell.height());
  pixmap.fill(Qt::white);
  QPainter painter(&pixmap);
  // Edges take a pixel on each side of a cell, so cells narrower than 4 pixels go without them to
  // keep their fill visible.
  drawCells(painter, shape, pattern, cell, oneRow && side >= 4);
  if (oneRow) {
    painter.setPen(Qt::gray);
    painter.drawRect(pixmap.rect().adjusted(0, 0, -1, -1));
  }
  return pixmap;
}

}  // namespace ham::qt
