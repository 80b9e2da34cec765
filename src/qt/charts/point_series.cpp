#include "qt/charts/point_series.h"

#include <algorithm>
#include <cmath>

namespace ham::qt {

bool ChartSeries::append(double x, double y) {
  if (!std::isfinite(x) || !std::isfinite(y) || (!xs_.empty() && x < xs_.back())) return false;
  minY_ = xs_.empty() ? y : std::min(minY_, y);
  maxY_ = xs_.empty() ? y : std::max(maxY_, y);
  xs_.push_back(x);
  ys_.push_back(y);
  return true;
}

void ChartSeries::clear() {
  xs_.clear();
  ys_.clear();
}

std::vector<ColumnSpan> decimate(const ChartSeries& series, const Axis& axis, int columns) {
  std::vector<ColumnSpan> spans;
  const std::vector<double>& xs = series.xs();
  const std::vector<double>& ys = series.ys();
  auto begin = xs.begin();
  for (int column = 0; column < columns && begin != xs.end(); ++column) {
    const auto end = column + 1 == columns
                         ? xs.end()
                         : std::lower_bound(begin, xs.end(), axisValue(axis, double(column + 1) / columns));
    if (end == begin) continue;
    const auto from = ys.begin() + (begin - xs.begin());
    const auto to = ys.begin() + (end - xs.begin());
    const auto [low, high] = std::minmax_element(from, to);
    spans.push_back({column, *from, *(to - 1), *low, *high});
    begin = end;
  }
  return spans;
}

std::size_t nearestPoint(const ChartSeries& series, const Axis& axis, double x) {
  const std::vector<double>& xs = series.xs();
  if (xs.empty()) return 0;
  const auto after = std::lower_bound(xs.begin(), xs.end(), x);
  auto pick = after == xs.end() ? after - 1 : after;
  if (after != xs.begin() && after != xs.end()) {
    const double at = axisFraction(axis, x);
    if (at - axisFraction(axis, *(after - 1)) <= axisFraction(axis, *after) - at) pick = after - 1;
  }
  // Of points with equal x the first one counts.
  return static_cast<std::size_t>(std::lower_bound(xs.begin(), pick, *pick) - xs.begin());
}

std::string seriesCsv(const ChartSeries& series, const std::string& header, int yDecimals) {
  std::string text = header + "\n";
  for (std::size_t i = 0; i < series.size(); ++i)
    text += formatValue(series.x(i), -1) + "," + formatValue(series.y(i), yDecimals) + "\n";
  return text;
}

}  // namespace ham::qt
