// The tables of the analyses as CSV: a header line of column names and one
// line a row, fields separated by commas, lines ended by LF. The runner
// prints them and writes them to files; the desktop program shows and
// exports the same tables.
#pragma once

#include <string>
#include <vector>

namespace ham {

struct CsvTable {
  std::vector<std::string> header;
  std::vector<std::vector<std::string>> rows;
  // Lines of their own after the rows, each led by its kind ("verdict",
  // "radius"), for what sums the table up.
  std::vector<std::vector<std::string>> trailer;
};

// One line of fields, without its line end. A field holding a comma, a
// quote or a line end is quoted, its quotes doubled.
std::string csvLine(const std::vector<std::string>& fields);

// The header line, every row and every trailer line, each ended by LF.
std::string csvText(const CsvTable& table);

// A share or mean in fixed notation with 6 decimals ("0.333333").
std::string csvReal(double value);

// A truth value as 1 or 0.
std::string csvFlag(bool value);

}  // namespace ham
