// Sweep grids made without writing CSV by hand: a column given as a range
// ("from, to, step") and the grid of every combination of such columns, and
// the grid file's text of a table as the Sweep window edits it.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace ham {

// A column of a sweep grid as a range: its name (beta, limit, option, unity
// or max) and its first value, its last value and the step between them, as
// written.
struct GridRange {
  std::string column;
  std::string from;
  std::string to;
  std::string step;
};

// The most settings a grid made from ranges may have.
inline constexpr std::size_t kMostGridSettings = 10000;

// The values of range from `from` towards `to` by `step`, `to` included when
// a step lands on it; each written with as many decimals as the most that
// from, to and step have (0.1, 0.5, 0.1 gives 0.1 0.2 0.3 0.4 0.5). Raises
// CommandError when a field is not a number, the step is 0 or leads away
// from `to`, or the range has more than kMostGridSettings values.
std::vector<std::string> rangeValues(const GridRange& range);

// The text of the grid file called name for every combination of the
// ranges' values, the first range changing slowest: the header of their
// column names, then a line a setting, fields separated by ",", lines ending
// with LF. Raises CommandError as rangeValues does, for no range, more than
// kMostGridSettings settings, and as parseSweepGrid finds the text (a column
// that is not a grid column or named twice, a value it does not take).
std::string gridTextFromRanges(const std::string& name, const std::vector<GridRange>& ranges);

// The grid file's text of a table: header, then each row, fields as written
// (blanks around them dropped), separated by ",", lines ending with LF.
std::string sweepGridText(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows);

}  // namespace ham
