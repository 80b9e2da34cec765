/*
 * Works out one square cell size for two grids and places them with their captions. The
 * constructor fills the item list through addItem, and each setGeometry computes the cell for both
 * arrangements, picks one and positions the four items from the top left. The choice is kept in
 * stacked_, which feeds the next choice and the size hint.
 */
#include "qt/pairs/grid_pair_layout.h"

#include <algorithm>

namespace ham::qt {
namespace {

constexpr int kGap = 8;            // between the grids
constexpr int kPreferredCell = 18;  // the cell the layout asks for
// A few pixels of difference do not turn the grids, so a resize by a pixel
// cannot make them flip back and forth.
constexpr int kTurnMargin = 2;

}  // namespace

GridPairLayout::GridPairLayout(QWidget* aCaption, BitmapGrid* a, QWidget* bCaption, BitmapGrid* b)
    : a_(a), b_(b) {
  // This order is relied on by setGeometry: item 2 * side is a caption and the item after it is
  // that side's grid.
  for (QWidget* widget : {aCaption, static_cast<QWidget*>(a), bCaption, static_cast<QWidget*>(b)}) {
    addWidget(widget);
  }
}

// A QLayout subclass has to delete its own items; takeAt gives null once the list is empty, which
// ends the loop.
GridPairLayout::~GridPairLayout() {
  while (QLayoutItem* item = takeAt(0)) delete item;
}

void GridPairLayout::setSmallestCell(int pixels) {
  smallestCell_ = pixels;
  invalidate();
  // The panel's own size limits change with it: the dock around it asks again.
  if (QWidget* panel = parentWidget()) panel->updateGeometry();
}

int GridPairLayout::captionHeight() const { return items_.isEmpty() ? 0 : items_.front()->sizeHint().height(); }

// The tighter of width and height decides. Two 5x7 grids in 200 x 100 with captions 16 high: (200
// - 8) / 10 = 19 and (100 - 16) / 7 = 12, so 12. Stacked they get min(200 / 5, (100 - 32 - 8) /
// 14) = 4.
int GridPairLayout::cellBeside(QSize room) const {
  return std::min((room.width() - kGap) / (a_->columns() + b_->columns()),
                  (room.height() - captionHeight()) / std::max(a_->rows(), b_->rows()));
}

int GridPairLayout::cellStacked(QSize room) const {
  return std::min(room.width() / std::max(a_->columns(), b_->columns()),
                  (room.height() - 2 * captionHeight() - kGap) / (a_->rows() + b_->rows()));
}

QSize GridPairLayout::roomFor(bool stacked, int cell) const {
  if (stacked) {
    return {std::max(a_->columns(), b_->columns()) * cell,
            2 * captionHeight() + kGap + (a_->rows() + b_->rows()) * cell};
  }
  return {(a_->columns() + b_->columns()) * cell + kGap, captionHeight() + std::max(a_->rows(), b_->rows()) * cell};
}

QSize GridPairLayout::sizeHint() const { return roomFor(stacked_, kPreferredCell); }

// Measured stacked whatever the present arrangement, so the minimum does not change when the grids
// turn.
QSize GridPairLayout::minimumSize() const { return roomFor(true, smallestCell_); }

void GridPairLayout::setGeometry(const QRect& room) {
  QLayout::setGeometry(room);
  const int beside = cellBeside(room.size());
  const int stacked = cellStacked(room.size());
  // The present arrangement stays until the other is better by more than kTurnMargin: with stacked
  // grids of cell 10, a beside cell of 12 changes nothing and 13 turns them.
  stacked_ = stacked_ ? stacked + kTurnMargin >= beside : stacked > beside + kTurnMargin;
  // In a room too small the division can give 0 or less; a cell of 1 keeps the grid sizes
  // positive.
  const int cell = std::max(stacked_ ? stacked : beside, 1);
  const int caption = captionHeight();
  QPoint at = room.topLeft();
  for (int side = 0; side < 2; ++side) {
    const BitmapGrid& grid = side == 0 ? *a_ : *b_;
    const QSize gridSize(grid.columns() * cell, grid.rows() * cell);
    QLayoutItem* label = items_[2 * side];
    // A caption wider than its grid keeps its full width.
    label->setGeometry(QRect(at, QSize(std::max(gridSize.width(), label->sizeHint().width()), caption)));
    items_[2 * side + 1]->setGeometry(QRect(at + QPoint(0, caption), gridSize));
    at = stacked_ ? at + QPoint(0, caption + gridSize.height() + kGap) : at + QPoint(gridSize.width() + kGap, 0);
  }
}

void GridPairLayout::addItem(QLayoutItem* item) { items_.append(item); }

// QList::value gives null for an index out of range, which is how QLayout's callers find the end.
QLayoutItem* GridPairLayout::itemAt(int index) const { return items_.value(index); }

QLayoutItem* GridPairLayout::takeAt(int index) {
  return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
}

int GridPairLayout::count() const { return static_cast<int>(items_.size()); }

}  // namespace ham::qt
