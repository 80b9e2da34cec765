/*
 * Shows a matrix of whole-number weights as coloured cells with index labels, a colour bar and a
 * label for the cell under the pointer. setMatrix stores the values row by row, with their largest
 * magnitude, which sets the colour scale and the bar's end labels. frame() derives the layout from
 * the widget's size, font, title and matrix; painting and cellAt both use it, so the cell found
 * under the pointer is the one drawn there.
 */
#include "qt/charts/heat_map.h"

#include <QLinearGradient>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "qt/charts/export.h"
#include "qt/charts/paint.h"

namespace ham::qt {
namespace {

const QColor kNegative(33, 102, 172);
const QColor kPositive(178, 24, 43);
const QColor kZero(255, 255, 255);

constexpr int kBarGap = 14;
constexpr int kBarWidth = 14;
constexpr double kCellAspect = 4;

// The smallest of 1, 2, 5, 10, 20, 50, ... steps whose labels, `extent`
// pixels each, fit between cells `cellSize` pixels apart.
int labelStep(double cellSize, double extent) {
  // Cells 3 pixels apart with labels of 20 pixels try 3, 6 and 15, then settle on step 10 with 30
  // pixels. cellSize must be above zero for the search to end; frame() makes cells at least one
  // pixel each way.
  for (int step = 1;; step *= 10)
    for (int factor : {1, 2, 5})
      if (step * factor * cellSize >= extent) return step * factor;
}

// The text of one end of the colour bar: "+n" or "-n".
QString endLabel(long long value) { return (value > 0 ? QStringLiteral("+") : QString()) + QString::number(value); }

}  // namespace

// Blends from white towards blue for negative values and red for positive ones, by value's share
// of maxAbs. With 50 of 200 the share is 0.25 and the colour is 236, 197, 202. Values beyond
// maxAbs get the full end colour, and a maxAbs of zero gives white instead of a division by zero.
QColor heatColour(double value, double maxAbs) {
  if (!(maxAbs > 0)) return kZero;
  const double share = std::clamp(value / maxAbs, -1.0, 1.0);
  const QColor& end = share < 0 ? kNegative : kPositive;
  const double a = std::abs(share);
  const auto mix = [a](int zero, int full) { return static_cast<int>(std::lround(zero + (full - zero) * a)); };
  return {mix(kZero.red(), end.red()), mix(kZero.green(), end.green()), mix(kZero.blue(), end.blue())};
}

// One line of text for each row, without a heading. values must hold rows * cols entries; no rows
// give an empty text.
std::string matrixCsv(int rows, int cols, const std::vector<int32_t>& values) {
  std::string text;
  for (int r = 0; r < rows; ++r) {
    for (int c = 0; c < cols; ++c) {
      if (c > 0) text += ',';
      // The cast comes first so that the product is worked out in size_t and not in int.
      text += std::to_string(values[static_cast<std::size_t>(r) * cols + c]);
    }
    text += '\n';
  }
  return text;
}

HeatMap::HeatMap(QWidget* parent) : ChartWidget(parent) {}

void HeatMap::setTitle(const QString& title) {
  title_ = title;
  update();
}

// Takes the matrix only when its size matches; otherwise it returns false and leaves the old one
// in place.
bool HeatMap::setMatrix(int rows, int cols, std::vector<int32_t> values) {
  // The signs are tested before the casts, because -1 by -1 would wrap round to a product of 1 and
  // match a single value.
  if (rows < 0 || cols < 0 || values.size() != static_cast<std::size_t>(rows) * static_cast<std::size_t>(cols))
    return false;
  rows_ = rows;
  cols_ = cols;
  values_ = std::move(values);
  maxAbs_ = 0;
  // llabs works in long long, where the magnitude of the lowest int32_t still fits.
  for (int32_t v : values_) maxAbs_ = std::max(maxAbs_, std::llabs(v));
  return true;
}

// The box grows with the number of lines the title wraps to at the current width, and is at least
// one line high even for an empty title. The tall rectangle given to the measurement only keeps
// height from limiting it.
QRectF HeatMap::titleBox() const {
  const QFontMetrics metrics(chartTitleFont(font()));
  const int lineWidth = std::max(1, width() - 2 * kChartPad);
  const QRect wrapped =
      metrics.boundingRect(QRect(0, 0, lineWidth, 1 << 16), Qt::AlignCenter | Qt::TextWordWrap, title_);
  return {static_cast<double>(kChartPad), static_cast<double>(kChartPad), static_cast<double>(lineWidth),
          static_cast<double>(std::max(metrics.height(), wrapped.height()))};
}

HeatMap::Frame HeatMap::frame() const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  // Below the title come the line of the B heading, the line of column numbers and their gaps.
  // drawIndexLabels counts back up from the cells by the same amounts, so the two must change
  // together.
  const double top = titleBox().bottom() + kChartPad + line + 2 + line + 3;
  const double left = kChartPad + line + 4 + metrics.horizontalAdvance(QString::number(rows_)) + 4;
  // Both ends are measured, since a plus and a minus sign may differ in width.
  const int endWidth =
      std::max(metrics.horizontalAdvance(endLabel(-maxAbs_)), metrics.horizontalAdvance(endLabel(maxAbs_)));
  const double right = kBarGap + kBarWidth + 4 + endWidth + kChartPad;
  const double bottom = kChartPad;
  Frame f;
  // An empty matrix would divide by zero below; callers recognise the untouched frame by its empty
  // cellSize.
  if (rows_ == 0 || cols_ == 0) return f;
  // Cells are whole pixels: 400 free pixels for 30 columns give 13 each. The floor of one pixel
  // lets a huge matrix run past the widget's edge rather than vanish.
  const double across = std::max(1.0, std::floor((width() - left - right) / cols_));
  const double down = std::max(1.0, std::floor((height() - top - bottom) / rows_));
  // A square matrix gets square cells; any other fills the room with cells
  // at most kCellAspect times as long one way as the other.
  const double side = std::min(across, down);
  // With 8 pixels across and 100 down available for a matrix that is not square, a cell becomes 8
  // by 32.
  f.cellSize = rows_ == cols_ ? QSizeF(side, side)
                              : QSizeF(std::min(across, kCellAspect * down), std::min(down, kCellAspect * across));
  const double blockWidth = left + cols_ * f.cellSize.width() + right;
  // Spare width is split to centre the block; a block wider than the widget starts at its left
  // edge.
  const double shift = std::max(0.0, std::floor((width() - blockWidth) / 2));
  f.cells = QRectF(shift + left, top, cols_ * f.cellSize.width(), rows_ * f.cellSize.height());
  // A matrix of few rows still gets a bar of up to four text lines, where the height allows, to
  // give its three labels room.
  const double barHeight = std::max(f.cells.height(), std::min(height() - top - bottom, 4.0 * line));
  f.colourBar = QRectF(f.cells.right() + kBarGap, top, kBarWidth, barHeight);
  return f;
}

std::optional<HeatMap::Cell> HeatMap::cellAt(QPoint pos) const {
  const Frame f = frame();
  if (f.cellSize.isEmpty() || !f.cells.contains(pos)) return std::nullopt;
  const int row = static_cast<int>((pos.y() - f.cells.top()) / f.cellSize.height());
  const int col = static_cast<int>((pos.x() - f.cells.left()) / f.cellSize.width());
  // QRectF::contains counts the right and bottom edges as inside, where the division can give an
  // index one past the last.
  return Cell{std::min(row, rows_ - 1), std::min(col, cols_ - 1)};
}

ham::Status HeatMap::exportCsv(const QString& path) const {
  return exportTextFile(path, matrixCsv(rows_, cols_, values_));
}

void HeatMap::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The whole area has to be filled, as the base class tells Qt not to clear it.
  painter.fillRect(rect(), palette().base());
  const QColor ink = palette().text().color();
  painter.setPen(ink);
  painter.setFont(chartTitleFont(font()));
  painter.drawText(titleBox(), Qt::AlignCenter | Qt::TextWordWrap, title_);
  painter.setFont(font());

  const Frame f = frame();
  if (f.cellSize.isEmpty()) {
    painter.setPen(withAlpha(ink, 120));
    painter.drawText(rect(), Qt::AlignCenter, tr("No matrix yet"));
    return;
  }

  // Cells, with their values written in when every value fits its cell.
  const QFontMetrics metrics = fontMetrics();
  const double scale = static_cast<double>(maxAbs_);
  int widestValue = 0;
  for (int32_t v : values_) widestValue = std::max(widestValue, metrics.horizontalAdvance(QString::number(v)));
  const bool writeValues = f.cellSize.width() >= widestValue + 6 && f.cellSize.height() >= metrics.height() + 2;
  for (int r = 0; r < rows_; ++r) {
    for (int c = 0; c < cols_; ++c) {
      const int32_t v = values_[static_cast<std::size_t>(r) * cols_ + c];
      const QRectF cell = f.cell(r, c);
      painter.fillRect(cell, heatColour(v, scale));
      if (!writeValues) continue;
      // Strong colours are dark, so their numbers turn white: at a scale of 200 that happens
      // beyond 120 either way.
      painter.setPen(std::abs(v) > 0.6 * scale ? QColor(Qt::white) : QColor(Qt::black));
      painter.drawText(cell, Qt::AlignCenter, QString::number(v));
    }
  }
  painter.setPen(QPen(withAlpha(ink, 140), 0));
  painter.drawRect(f.cells);
  drawIndexLabels(painter, f);
  drawColourBar(painter, f);

  // The marker comes last so that it lies over cells and labels. During an export pointer() is
  // empty and painting ends here.
  const std::optional<Cell> hovered = pointer() ? cellAt(*pointer()) : std::nullopt;
  if (!hovered) return;
  const QRectF cell = f.cell(hovered->row, hovered->col);
  painter.setPen(QPen(ink, 2));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(cell);
  drawValueLabel(painter, palette(), rect(), cell.center(),
                 tr("A %1 \u00b7 B %2\nweight %3")
                     .arg(hovered->row + 1)
                     .arg(hovered->col + 1)
                     .arg(values_[static_cast<std::size_t>(hovered->row) * cols_ + hovered->col]));
}

void HeatMap::drawIndexLabels(QPainter& painter, const Frame& f) const {
  const QFontMetrics metrics = fontMetrics();
  const int line = metrics.height();
  const double cellWidth = f.cellSize.width();
  const double cellHeight = f.cellSize.height();
  painter.setPen(palette().text().color());
  // The highest number is the widest, so a step that fits it fits the others; the 4 pixels keep
  // neighbours apart.
  const int colStep = labelStep(cellWidth, metrics.horizontalAdvance(QString::number(cols_)) + 4);
  // Labels count from 1 and cells from 0, hence c - 1 for the position; a step of 5 labels 5, 10,
  // 15 and so on.
  for (int c = colStep == 1 ? 1 : colStep; c <= cols_; c += colStep)
    painter.drawText(QRectF(f.cells.left() + (c - 1) * cellWidth, f.cells.top() - 3 - line, cellWidth, line),
                     Qt::AlignHCenter | Qt::AlignBottom | Qt::TextDontClip, QString::number(c));
  const int rowStep = labelStep(cellHeight, line);
  const double labelRight = f.cells.left() - 4;
  for (int r = rowStep == 1 ? 1 : rowStep; r <= rows_; r += rowStep)
    painter.drawText(QRectF(labelRight - 100, f.cells.top() + (r - 1) * cellHeight, 100, cellHeight),
                     Qt::AlignRight | Qt::AlignVCenter | Qt::TextDontClip, QString::number(r));
  // The titles stay whole over cells narrower or shorter than they are.
  painter.drawText(QRectF(f.cells.left(), f.cells.top() - 5 - 2 * line, f.cells.width(), line),
                   Qt::AlignCenter | Qt::TextDontClip, tr("B index"));
  const QString aTitle = tr("A index");
  // Walks back through the left margin that frame() laid out: past the gap and the widest row
  // number to the strip kept for this heading.
  const double titleLeft = labelRight - metrics.horizontalAdvance(QString::number(rows_)) - 4 - line;
  const double titleLength = std::max(f.cells.height(), metrics.horizontalAdvance(aTitle) + 4.0);
  drawVerticalText(painter, QRectF(titleLeft, f.cells.top(), line, titleLength), aTitle);
}

void HeatMap::drawColourBar(QPainter& painter, const Frame& f) const {
  const QRectF& bar = f.colourBar;
  // The stops come from heatColour itself, so the bar matches the cells: red on top, white in the
  // middle, blue at the bottom.
  QLinearGradient gradient(bar.topLeft(), bar.bottomLeft());
  gradient.setColorAt(0, heatColour(1, 1));
  gradient.setColorAt(0.5, heatColour(0, 1));
  gradient.setColorAt(1, heatColour(-1, 1));
  painter.fillRect(bar, maxAbs_ > 0 ? QBrush(gradient) : QBrush(heatColour(0, 0)));
  const QColor ink = palette().text().color();
  painter.setPen(QPen(withAlpha(ink, 140), 0));
  painter.drawRect(bar);
  const QFontMetrics metrics = fontMetrics();
  const double x = bar.right() + 4;
  painter.setPen(ink);
  // Text drawn at a point stands on its baseline, so half of ascent less descent moves the 0 to
  // the bar's middle.
  painter.drawText(QPointF(x, bar.center().y() + (metrics.ascent() - metrics.descent()) / 2.0), QStringLiteral("0"));
  // When every value is zero both ends would also read 0, so the middle label stands alone.
  if (maxAbs_ == 0) return;
  painter.drawText(QPointF(x, bar.top() + metrics.ascent()), endLabel(maxAbs_));
  painter.drawText(QPointF(x, bar.bottom() - metrics.descent()), endLabel(-maxAbs_));
}

}  // namespace ham::qt
