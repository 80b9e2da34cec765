// The points of one chart line without any painting: (x, y) pairs with x
// never decreasing (presentation numbers), the running bounds, the summary per
// pixel column that keeps a line of a million points quick to draw, the point
// nearest a place on the axis, and the points as CSV text.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "qt/charts/axis.h"

namespace ham::qt {

class ChartSeries {
 public:
  // Appends (x, y). Returns false and keeps the series as it was when x is
  // below the last point's x or either value is not finite.
  bool append(double x, double y);

  // Removes every point.
  void clear();

  std::size_t size() const { return xs_.size(); }
  bool empty() const { return xs_.empty(); }
  double x(std::size_t i) const { return xs_[i]; }
  double y(std::size_t i) const { return ys_[i]; }
  const std::vector<double>& xs() const { return xs_; }
  const std::vector<double>& ys() const { return ys_; }

  // Bounds of the points; only meaningful when the series is not empty.
  double minX() const { return xs_.front(); }
  double maxX() const { return xs_.back(); }
  double minY() const { return minY_; }
  double maxY() const { return maxY_; }

 private:
  std::vector<double> xs_;
  std::vector<double> ys_;
  double minY_ = 0;
  double maxY_ = 0;
};

// The points that fall in one pixel column: the y of the first and the last
// of them, and their lowest and highest y.
struct ColumnSpan {
  int column;
  double first;
  double last;
  double low;
  double high;
};

// Divides axis into `columns` equal pixel columns and summarises the points of
// series in each, left to right; columns without points are left out and
// points beyond the axis join its first or last column. Drawing each span as
// a vertical stroke joined to the next keeps every extreme of the line.
// Returns nothing for columns < 1.
std::vector<ColumnSpan> decimate(const ChartSeries& series, const Axis& axis, int columns);

// The index of the point whose x lies nearest to x along axis (in axis
// fractions, so on a log axis as on screen); the earlier one on a tie.
// Returns series.size() for an empty series.
std::size_t nearestPoint(const ChartSeries& series, const Axis& axis, double x);

// header, then one row "x,y" per point, each line ended with "\n"; x written
// in full (shortest exact decimal), y with yDecimals digits after the point.
std::string seriesCsv(const ChartSeries& series, const std::string& header, int yDecimals);

}  // namespace ham::qt
