// The points of one chart line without any painting: (x, y) pairs with x
// never decreasing (presentation numbers), the running bounds, a bounded
// summary that keeps a line of any length quick to draw, the point nearest a
// place on the axis, and the points as CSV text.
//
// However many points come, the series takes bounded memory: the points go,
// a thousand at a time, to a store that spills to a temporary file, and the
// summary groups them into runs of consecutive points (spans), exact for the
// first 2048 points and then 1024 spans for each doubling of the count, so
// that a span is never wider than a thousandth of the points before it: on a
// linear or a logarithmic axis, finer than a pixel column of any chart on a
// screen.
#pragma once

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "output/log_line_store.h"
#include "qt/charts/axis.h"

namespace ham::qt {

struct ChartPoint {
  double x;
  double y;
};

// Consecutive points of a series summarised: the x of the first and the
// last, the y of the first and the last, and their lowest and highest y.
struct PointSpan {
  double firstX;
  double lastX;
  double firstY;
  double lastY;
  double lowY;
  double highY;
};

class ChartSeries {
 public:
  ChartSeries();

  // Appends (x, y). Returns false and keeps the series as it was when x is
  // below the last point's x or either value is not finite. Raises
  // CommandError when the point cannot be stored (the temporary file
  // cannot be made or written); nothing is added then.
  bool append(double x, double y);

  // Removes every point.
  void clear();

  std::size_t size() const { return count_; }
  bool empty() const { return size() == 0; }
  // Point i, below size(). Raises CommandError when it cannot be read
  // back from the temporary file.
  ChartPoint point(std::size_t i) const;
  double x(std::size_t i) const { return point(i).x; }
  double y(std::size_t i) const { return point(i).y; }

  // The summary, in the order of the points.
  const std::vector<PointSpan>& spans() const { return spans_; }

  // Bounds of the points; only meaningful when the series is not empty.
  double minX() const { return spans_.front().firstX; }
  double maxX() const { return spans_.back().lastX; }
  double minY() const { return minY_; }
  double maxY() const { return maxY_; }

  // Calls visit with every point in turn. Fails like point().
  template <typename Visit>
  void forEachPoint(Visit&& visit) const {
    points_->forEachLine(0, points_->size(), [&visit](std::string_view group) {
      for (std::size_t at = 0; at + sizeof(ChartPoint) <= group.size(); at += sizeof(ChartPoint)) {
        visit(pointOf(group.substr(at, sizeof(ChartPoint))));
      }
    });
    for (const ChartPoint& p : pending_) visit(p);
  }

  // Points a record of the store holds: four records fill one of its blocks
  // (each record costs the store 5 bytes more: its line feed and its end).
  static constexpr std::size_t kGroupPoints = (16 << 10) / sizeof(ChartPoint) - 1;

 private:
  static ChartPoint pointOf(std::string_view record);
  // Where the span after the one that starts at point `first` (0-based)
  // starts.
  static std::size_t nextSpanStart(std::size_t first);

  // The points in groups of kGroupPoints, each group one record of its
  // points' bytes; the points after the last full group wait in pending_, so
  // the store is called once a group rather than once a point.
  std::unique_ptr<LogLineStore> points_;
  std::vector<ChartPoint> pending_;
  std::size_t count_ = 0;         // points appended
  std::size_t nextSpanFrom_ = 0;  // the point that starts the next span
  std::vector<PointSpan> spans_;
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
// points beyond the axis join its first or last column. A span of the
// series' summary goes whole to the column of its first point. Drawing each
// column as a vertical stroke joined to the next keeps every extreme of the
// line. Takes time in proportion to the summary, not the points. Returns
// nothing for columns < 1.
std::vector<ColumnSpan> decimate(const ChartSeries& series, const Axis& axis, int columns);

// The index of the point whose x lies nearest to x along axis (in axis
// fractions, so on a log axis as on screen); the earlier one on a tie.
// Returns series.size() for an empty series. Fails like ChartSeries::point.
std::size_t nearestPoint(const ChartSeries& series, const Axis& axis, double x);

// header, then one row "x,y" per point, each line ended with "\n"; x written
// in full (shortest exact decimal), y with yDecimals digits after the point.
// Fails like ChartSeries::point.
std::string seriesCsv(const ChartSeries& series, const std::string& header, int yDecimals);

}  // namespace ham::qt
