// The Bitmap panel's two grids, each under its caption, laid out in the room
// the panel gives them: side by side or A above B, whichever gives the larger
// cells, both grids drawn with the same square cell, as large as the room
// allows. The grids stand from the top left, one gap apart; room left over
// stays after them, never between them.
#pragma once

#include <QLayout>
#include <QList>

#include "qt/patterns/bitmap_grid.h"

namespace ham::qt {

class GridPairLayout final : public QLayout {
 public:
  GridPairLayout(QWidget* aCaption, BitmapGrid* a, QWidget* bCaption, BitmapGrid* b);
  ~GridPairLayout() override;

  // The smallest cell the layout asks room for: the grids fit one above the
  // other with cells of that size in its minimum size.
  void setSmallestCell(int pixels);

  bool stacked() const { return stacked_; }

  QSize sizeHint() const override;
  QSize minimumSize() const override;
  void setGeometry(const QRect& room) override;

  void addItem(QLayoutItem* item) override;
  QLayoutItem* itemAt(int index) const override;
  QLayoutItem* takeAt(int index) override;
  int count() const override;

 private:
  // The grids' cell in room, side by side or stacked.
  int cellBeside(QSize room) const;
  int cellStacked(QSize room) const;
  // The room both grids and their captions take with cells of cell pixels.
  QSize roomFor(bool stacked, int cell) const;
  int captionHeight() const;

  QList<QLayoutItem*> items_;  // A's caption, A, B's caption, B
  BitmapGrid* a_;
  BitmapGrid* b_;
  int smallestCell_ = 3;
  bool stacked_ = false;
};

}  // namespace ham::qt
