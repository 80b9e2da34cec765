// The grid of a parameter sweep: a CSV file whose header names some of the
// columns beta, limit, option, unity and max, and whose every further line
// is one setting of those parameters; the ones it does not name come from
// the setup file.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/files/setup.h"
#include "output/status.h"

namespace ham {

// One line of the grid: the values it names, and its fields as written.
struct SweepSetting {
  std::optional<double> beta;
  std::optional<double> limit;
  std::optional<std::int32_t> option;
  std::optional<std::int32_t> unity;
  std::optional<std::int32_t> maxPresentations;
  std::vector<std::string> fields;
};

struct SweepGrid {
  std::vector<std::string> header;  // the column names as written
  std::vector<SweepSetting> settings;
};

// Reads a grid from text, the contents of the file called name. Fields are
// separated by commas, with blanks around them ignored; lines end with LF or
// CR LF; blank lines are skipped. The first line that is not blank is the
// header: each of beta, limit, option, unity and max (in any case) at most
// once. beta and limit convert as reals, option, unity and max as integers,
// as the setup file's values do; option must be 1 or 2 and unity 0..1000.
// Fills grid, or returns the first fault as "NAME:LINE: ..." naming the
// column where one is at fault ("grid.csv:3: column 2 (limit): \"x\" is not
// a number"), grid then unchanged.
Status parseSweepGrid(const std::string& name, std::string_view text, SweepGrid& grid);

// Reads a grid from a table as the Sweep window edits it: header its column
// names, rows its rows, each a setting, its fields as typed (blanks around
// them dropped). Values are read as parseSweepGrid reads them; a row or a
// field left empty is a fault too. Fills grid, or returns the first fault
// named by the row and column as the table numbers them from 1 ("Grid row 3,
// column 2 (limit): \"x\" is not a number", "Grid row 5 is empty: fill it in
// or delete it"), grid then unchanged.
Status readSweepTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                           SweepGrid& grid);

// True when a and b have the same column names and settings, field for
// field as written: the same grid, however its file lays it out.
bool sameGridFields(const SweepGrid& a, const SweepGrid& b);

// base with the values that setting names put in its place.
RunSetup settingSetup(const RunSetup& base, const SweepSetting& setting);

}  // namespace ham
