#include "qt/charts/point_series.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

namespace ham::qt {
namespace {

// The first points are summarised one by one; from then on each doubling of
// the count gets this many spans.
constexpr std::size_t kExactPoints = 2048;
constexpr std::size_t kSpansPerDoubling = 1024;
// The points are read back in order (export) or a few at a time (the
// pointer): small blocks and a small window keep memory low.
constexpr std::size_t kPointBlockBytes = 64 << 10;
static_assert(4 * (ChartSeries::kGroupPoints * sizeof(ChartPoint) + 5) <= kPointBlockBytes);
constexpr std::size_t kPointWindowBytes = 256 << 10;

// The first index in [0, count) whose x is not below x, count for none.
std::size_t firstNotBelow(const ChartSeries& series, std::size_t count, double x) {
  std::size_t lo = 0;
  std::size_t hi = count;
  while (lo < hi) {
    const std::size_t mid = lo + (hi - lo) / 2;
    if (series.x(mid) < x) {
      lo = mid + 1;
    } else {
      hi = mid;
    }
  }
  return lo;
}

}  // namespace

ChartSeries::ChartSeries() : points_(std::make_unique<LogLineStore>(kPointBlockBytes, kPointWindowBytes)) {}

std::size_t ChartSeries::nextSpanStart(std::size_t first) {
  if (first < kExactPoints) return first + 1;
  // From 2^doubling on, spans are 2^shift points wide, so that 2^doubling
  // points make kSpansPerDoubling spans.
  const int doubling = std::bit_width(first) - 1;
  const int shift = doubling - std::bit_width(kSpansPerDoubling - 1);
  return ((first >> shift) + 1) << shift;
}

ChartPoint ChartSeries::pointOf(std::string_view record) {
  ChartPoint p{};
  std::memcpy(&p, record.data(), std::min(record.size(), sizeof p));
  return p;
}

bool ChartSeries::append(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || (count_ > 0 && x < maxX())) return false;
  if (pending_.empty()) pending_.reserve(kGroupPoints);
  pending_.push_back({x, y});
  if (pending_.size() == kGroupPoints) {
    try {
      points_->appendLine(
          std::string_view(reinterpret_cast<const char*>(pending_.data()), pending_.size() * sizeof(ChartPoint)));
    } catch (...) {
      pending_.pop_back();  // the point is not added; the group goes to the store with the next one
      throw;
    }
    pending_.clear();
  }
  minY_ = spans_.empty() ? y : std::min(minY_, y);
  maxY_ = spans_.empty() ? y : std::max(maxY_, y);
  if (count_++ == nextSpanFrom_) {
    spans_.push_back({x, x, y, y, y, y});
    nextSpanFrom_ = nextSpanStart(nextSpanFrom_);
  } else {
    PointSpan& span = spans_.back();
    span.lastX = x;
    span.lastY = y;
    span.lowY = std::min(span.lowY, y);
    span.highY = std::max(span.highY, y);
  }
  return true;
}

void ChartSeries::clear() {
  points_ = std::make_unique<LogLineStore>(kPointBlockBytes, kPointWindowBytes);
  pending_.clear();
  count_ = 0;
  nextSpanFrom_ = 0;
  spans_.clear();
}

ChartPoint ChartSeries::point(std::size_t i) const {
  const std::size_t group = i / kGroupPoints;
  const std::size_t at = i % kGroupPoints;
  if (group == points_->size()) return pending_[at];
  ChartPoint p{};
  points_->forEachLine(group, group + 1, [&](std::string_view record) {
    p = pointOf(record.substr(at * sizeof(ChartPoint), sizeof(ChartPoint)));
  });
  return p;
}

std::vector<ColumnSpan> decimate(const ChartSeries& series, const Axis& axis, int columns) {
  std::vector<ColumnSpan> result;
  if (columns < 1) return result;
  int column = 0;
  double columnEnd = axisValue(axis, 1.0 / columns);
  for (const PointSpan& span : series.spans()) {
    while (column + 1 < columns && span.firstX >= columnEnd) {
      ++column;
      columnEnd = axisValue(axis, double(column + 1) / columns);
    }
    if (result.empty() || result.back().column != column) {
      result.push_back({column, span.firstY, span.lastY, span.lowY, span.highY});
      continue;
    }
    ColumnSpan& last = result.back();
    last.last = span.lastY;
    last.low = std::min(last.low, span.lowY);
    last.high = std::max(last.high, span.highY);
  }
  return result;
}

std::size_t nearestPoint(const ChartSeries& series, const Axis& axis, double x) {
  const std::size_t count = series.size();
  if (count == 0) return 0;
  const std::size_t after = firstNotBelow(series, count, x);
  std::size_t pick = after == count ? after - 1 : after;
  if (after != 0 && after != count) {
    const double at = axisFraction(axis, x);
    if (at - axisFraction(axis, series.x(after - 1)) <= axisFraction(axis, series.x(after)) - at) pick = after - 1;
  }
  // Of points with equal x the first one counts.
  return firstNotBelow(series, pick, series.x(pick));
}

std::string seriesCsv(const ChartSeries& series, const std::string& header, int yDecimals) {
  std::string text = header + "\n";
  series.forEachPoint([&](const ChartPoint& p) { text += formatValue(p.x, -1) + "," + formatValue(p.y, yDecimals) + "\n"; });
  return text;
}

}  // namespace ham::qt
