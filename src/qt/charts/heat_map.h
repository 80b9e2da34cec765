// The weight matrix as a heat map drawn with QPainter: one square cell per
// weight, A index down and B index across (both counted from 1), coloured on a
// diverging scale around 0 that is symmetric about the largest magnitude, a
// colour bar with its end values, and the cell under the pointer with its
// value.
#pragma once

#include <QColor>
#include <QPoint>
#include <QRectF>
#include <QString>
#include <QWidget>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "qt/charts/base.h"

namespace ham::qt {

// The colour of value on the scale -maxAbs (blue) .. 0 (white) .. +maxAbs
// (red), linear in RGB on each side; values beyond the ends take the end's
// colour. White when maxAbs is not positive.
QColor heatColour(double value, double maxAbs);

// The matrix as CSV: one line per row (A index), its values across (B index)
// separated by commas, each line ended with "\n"; no header.
std::string matrixCsv(int rows, int cols, const std::vector<int32_t>& values);

class HeatMap : public ChartWidget {
  Q_OBJECT

 public:
  explicit HeatMap(QWidget* parent = nullptr);

  // The title above the map, wrapped at spaces to the widget's width.
  void setTitle(const QString& title);
  const QString& title() const { return title_; }

  // Shows a rows x cols matrix given row by row (rows = A index, cols = B
  // index) at the next repaint. Returns false and keeps the matrix shown when
  // a dimension is negative or values does not hold rows x cols numbers.
  // 0 x 0 clears the map.
  bool setMatrix(int rows, int cols, std::vector<int32_t> values);

  int rows() const { return rows_; }
  int cols() const { return cols_; }
  const std::vector<int32_t>& values() const { return values_; }
  // The largest magnitude of the values; the ends of the colour scale.
  long long maxAbs() const { return maxAbs_; }

  // Where the cells and the colour bar are drawn at the widget's size.
  struct Frame {
    QRectF cells;
    QSizeF cellSize;  // empty without a matrix
    QRectF colourBar;
    // The cell (row, col, counted from 0) in widget coordinates.
    QRectF cell(int row, int col) const {
      return {cells.left() + col * cellSize.width(), cells.top() + row * cellSize.height(), cellSize.width(),
              cellSize.height()};
    }
  };
  Frame frame() const;

  // The cell (row, col, counted from 0) under pos; nothing outside the cells.
  struct Cell {
    int row;
    int col;
  };
  std::optional<Cell> cellAt(QPoint pos) const;

  // Writes matrixCsv of the matrix to path. Returns what went wrong
  // (exportTextFile).
  ham::Status exportCsv(const QString& path) const;

  QSize sizeHint() const override { return {420, 320}; }
  QSize minimumSizeHint() const override { return {170, 150}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  // Where the title is drawn: the widget's width within the padding, as many
  // lines high as it wraps to.
  QRectF titleBox() const;
  void drawIndexLabels(QPainter& painter, const Frame& f) const;
  void drawColourBar(QPainter& painter, const Frame& f) const;

  QString title_;
  int rows_ = 0;
  int cols_ = 0;
  std::vector<int32_t> values_;
  long long maxAbs_ = 0;
};

}  // namespace ham::qt
