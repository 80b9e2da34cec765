/*
 * Expands from/to/step ranges into written values and combines them into the text of a grid file.
 * gridTextFromRanges gets each column from rangeValues, counts through the combinations, writes
 * them with sweepGridText and has parseSweepGrid accept the text before returning it. Faults leave
 * as CommandError, and the limit on settings is tested before rows are built.
 */
#include "ui/analysis/sweep_grid_ranges.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>

#include "engine/files/number_reader.h"
#include "output/errors.h"
#include "ui/analysis/csv_table.h"
#include "ui/analysis/sweep_grid.h"

namespace ham {
namespace {

// Refuses infinities and NaN as well, because a NaN makes every comparison in rangeValues false
// and would pass its checks on step and count.
double number(const std::string& field, const std::string& what, const GridRange& range) {
  double value = 0.0;
  if (!parseReal(field, value) || !std::isfinite(value)) {
    throw CommandError(range.column + ": " + what + " \"" + field + "\" is not a number");
  }
  return value;
}

// The digits after the decimal point of a number as written.
int decimals(const std::string& field) {
  // "2.50" gives 2, "2." and "2" give 0.
  const std::size_t point = field.find('.');
  if (point == std::string::npos) return 0;
  std::size_t end = point + 1;
  while (end < field.size() && field[end] >= '0' && field[end] <= '9') ++end;
  return static_cast<int>(end - point - 1);
}

std::string trimmed(const std::string& field) {
  const auto first = field.find_first_not_of(" \t");
  if (first == std::string::npos) return {};
  return field.substr(first, field.find_last_not_of(" \t") - first + 1);
}

// The fields without their blanks, as a CSV line with its LF.
std::string gridLine(std::vector<std::string> fields) {
  for (std::string& field : fields) field = trimmed(field);
  return csvLine(fields) + "\n";
}

}  // namespace

std::vector<std::string> rangeValues(const GridRange& range) {
  const double from = number(range.from, "from", range);
  const double to = number(range.to, "to", range);
  const double step = number(range.step, "step", range);
  // The product is negative just when step points away from the end. With from equal to to it is
  // 0, so any step other than 0 passes and gives one value.
  if (step == 0.0 || (to - from) * step < 0.0) {
    throw CommandError(range.column + ": a step of " + range.step + " does not lead from " + range.from + " to " +
                       range.to);
  }
  // A step that lands on `to` up to rounding counts it in.
  const double steps = std::floor((to - from) / step + 1e-9);
  // There is one value more than there are steps. The test is made in double, before the cast to
  // int below, which a huge quotient would overflow.
  if (steps + 1 > static_cast<double>(kMostGridSettings)) {
    throw CommandError(range.column + ": more than " + std::to_string(kMostGridSettings) + " values");
  }
  const int places = std::max({decimals(range.from), decimals(range.to), decimals(range.step)});
  std::vector<std::string> values;
  for (int i = 0; i <= static_cast<int>(steps); ++i) {
    char text[64];
    // Each value is worked out from the start rather than from the one before, so rounding errors
    // do not pile up. Rounding to places then hides what is left: 0.1 + 2 * 0.1 is slightly over
    // 0.3 and is written "0.3".
    std::snprintf(text, sizeof text, "%.*f", places, from + i * step);
    values.emplace_back(text);
  }
  return values;
}

std::string gridTextFromRanges(const std::string& name, const std::vector<GridRange>& ranges) {
  if (ranges.empty()) throw CommandError("a grid needs at least one column");
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> columns;
  std::size_t settings = 1;
  for (const GridRange& range : ranges) {
    header.push_back(range.column);
    columns.push_back(rangeValues(range));
    settings *= columns.back().size();
    // Tested after each factor, so the product cannot overflow: both factors are at most
    // kMostGridSettings.
    if (settings > kMostGridSettings) {
      throw CommandError("more than " + std::to_string(kMostGridSettings) + " settings");
    }
  }
  std::vector<std::vector<std::string>> rows;
  for (std::size_t n = 0; n < settings; ++n) {
    std::vector<std::string> row(columns.size());
    std::size_t rest = n;
    // Reads n as a number whose digits are the columns' indices, the last column turning fastest.
    // With 2 and 3 values, n = 4 gives 4 % 3 = 1 for the last column, leaves rest 1, and gives 1 %
    // 2 = 1 for the first.
    for (std::size_t c = columns.size(); c-- > 0;) {
      row[c] = columns[c][rest % columns[c].size()];
      rest /= columns[c].size();
    }
    rows.push_back(std::move(row));
  }
  std::string text = sweepGridText(header, rows);
  // The grid reader has the last word on column names and values.
  SweepGrid grid;
  if (Status read = parseSweepGrid(name, text, grid); !read.ok()) throw CommandError(std::move(read));
  return text;
}

std::string sweepGridText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows) {
  std::string text = gridLine(header);
  for (const std::vector<std::string>& row : rows) text += gridLine(row);
  return text;
}

}  // namespace ham
