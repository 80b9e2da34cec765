// A pattern of a bitmap set drawn as its grid, width x height cells, element
// 1 top left, row by row; a filled cell is an element 1. A press on a cell
// flips it and a drag paints every cell it passes with that new value,
// unless the grid is read-only. A side without a grid is drawn as one row.
#pragma once

#include <QWidget>

#include "ui/pairs/pattern_set.h"

namespace ham::qt {

class BitmapGrid final : public QWidget {
  Q_OBJECT

 public:
  explicit BitmapGrid(QWidget* parent = nullptr);

  // Shows elements 1..shape.length of pattern in shape's grid.
  void setPattern(const ham::PatternShape& shape, const ham::PatternElements& pattern);
  const ham::PatternElements& pattern() const { return pattern_; }
  const ham::PatternShape& shape() const { return shape_; }

  // A read-only grid shows its pattern and takes no presses or drags.
  void setReadOnly(bool readOnly) { readOnly_ = readOnly; }

  // The element (from 1) under pos, or 0 outside the grid.
  int elementAt(QPoint pos) const;

  // The cells across and down (one row without a grid; at least 1 each).
  int columns() const;
  int rows() const;

  // The side of a cell in pixels: the largest square cell the grid's size
  // holds (at least 1).
  int cellSize() const;

  // Room for cells of 18 pixels, and at least for cells of 3 pixels.
  QSize sizeHint() const override;
  QSize minimumSizeHint() const override;

 signals:
  // The user painted at least one cell.
  void edited();

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void paintAt(QPoint pos);

  ham::PatternShape shape_{0, {}};
  ham::PatternElements pattern_{};
  std::int32_t brush_ = 1;  // the value a drag paints
  bool readOnly_ = false;
};

// The cells across and down a pattern of shape is drawn with: its grid, or
// one row without a grid; at least 1 each.
int gridColumns(const ham::PatternShape& shape);
int gridRows(const ham::PatternShape& shape);

// The pattern drawn as a small image of its grid for the pair table's
// thumbnails: black for 1, white for 0, square cells of 2 to 8 pixels sized
// to the grid (a pattern of one row gets taller, edged cells).
QPixmap patternThumbnail(const ham::PatternShape& shape, const ham::PatternElements& pattern);

}  // namespace ham::qt
