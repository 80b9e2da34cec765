/*
 * Turns the text of a grid file, or the cells of an edited table, into a SweepGrid, and lays one
 * of its settings over a base RunSetup. Both readers take the same path: readHeader turns the
 * names into Column values, readSetting walks a row beside them, and storeValue converts each
 * field into the member for its column. These helpers report a fault as text, "" meaning none, and
 * the readers put the position in front and wrap it in a Status. Each reader fills a local grid
 * and moves it out at the end, so a fault leaves the caller's grid as it was.
 */
#include "ui/analysis/sweep_grid.h"

#include <algorithm>
#include <cctype>

#include "engine/files/number_reader.h"
#include "output/formats.h"

namespace ham {
namespace {

// Max is a column of its own, stored in maxPresentations, not a count of the enumerators.
enum class Column { Beta, Limit, Option, Unity, Max };

struct ColumnName {
  std::string_view name;
  Column column;
};

// The names must be in lower case, since columnNamed lowers the text before it compares. A new
// column also needs a branch in storeValue and a place in readHeader's list of known names, which
// is written by hand.
constexpr ColumnName kColumns[] = {{"beta", Column::Beta},
                                   {"limit", Column::Limit},
                                   {"option", Column::Option},
                                   {"unity", Column::Unity},
                                   {"max", Column::Max}};

// The CR counts as a blank because parseSweepGrid cuts lines at LF alone, which leaves the CR of a
// CR LF ending on the last field. The result is a view into text, not a copy.
std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(" \t\r");
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// A line with n commas gives n + 1 fields, empty ones included: "0.1,,5," gives "0.1", "", "5" and
// "". Quotes have no special meaning.
std::vector<std::string> splitFields(std::string_view line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.emplace_back(trimmed(line.substr(start, comma == std::string_view::npos ? comma : comma - start)));
    if (comma == std::string_view::npos) return fields;
    start = comma + 1;
  }
}

std::optional<Column> columnNamed(std::string_view text) {
  std::string lower(text);
  // The unsigned char parameter matters: std::tolower is undefined for the negative values that a
  // plain char may hold.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char ch) { return std::tolower(ch); });
  for (const ColumnName& known : kColumns) {
    if (known.name == lower) return known.column;
  }
  return std::nullopt;
}

// Stores field into the setting's value for column; "" or what is wrong.
std::string storeValue(Column column, const std::string& field, SweepSetting& setting) {
  const std::string quoted = quotedText(field);
  if (column == Column::Beta || column == Column::Limit) {
    double value = 0.0;
    if (!parseReal(field, value)) return quoted + " is not a number";
    (column == Column::Beta ? setting.beta : setting.limit) = value;
    return "";
  }
  // Option and Unity are checked for range after the conversion; Max takes whatever parseInteger
  // accepts.
  std::int32_t value = 0;
  if (!parseInteger(field, value)) return quoted + " is not a whole number";
  if (column == Column::Option && !optionAccepted(value)) return quoted + " is not an OPTION (1 or 2)";
  if (column == Column::Unity && !unityAccepted(value)) return quoted + " is not a UNITY (0..1000)";
  (column == Column::Option ? setting.option : column == Column::Unity ? setting.unity : setting.maxPresentations) =
      value;
  return "";
}

// The grid columns that a header's fields name, into columns; "" or what is
// wrong, led by the column it is in ("column 2: unknown column ...").
std::string readHeader(const std::vector<std::string>& fields, std::vector<Column>& columns) {
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const std::string where = "column " + std::to_string(c + 1) + ": ";
    const std::optional<Column> column = columnNamed(fields[c]);
    if (!column) return where + "unknown column \"" + fields[c] + "\" (known: beta, limit, option, unity, max)";
    // Compares columns rather than their spelling, so "beta,BETA" is refused as named twice.
    if (std::find(columns.begin(), columns.end(), *column) != columns.end()) {
      return where + "column \"" + fields[c] + "\" named twice";
    }
    columns.push_back(*column);
  }
  return "";
}

// How an empty field is refused: as empty (the window's table), or as a
// value that does not read (the grid file: "\"\" is not a number").
enum class EmptyField { Named, Read };

// The setting that fields give under header, whose columns are columns;
// "" or the first fault, column by column ("column 2 (limit): \"x\" is not
// a number", "column 2 (limit) is empty").
std::string readSetting(const std::vector<Column>& columns, const std::vector<std::string>& header,
                        std::vector<std::string> fields, EmptyField empty, SweepSetting& setting) {
  // Checked before the loop because the loop indexes columns and header by field number. Those two
  // have equal lengths, as readHeader adds one column for each name.
  if (fields.size() != columns.size()) {
    return std::to_string(fields.size()) + " fields where the header has " + std::to_string(columns.size());
  }
  for (std::size_t c = 0; c < fields.size(); ++c) {
    const std::string column = "column " + std::to_string(c + 1) + " (" + header[c] + ")";
    if (empty == EmptyField::Named && fields[c].empty()) return column + " is empty";
    const std::string problem = storeValue(columns[c], fields[c], setting);
    if (!problem.empty()) return column + ": " + problem;
  }
  // Moved only now, since the loop still reads the fields. On an earlier return setting may hold
  // some values already; both callers then drop it.
  setting.fields = std::move(fields);
  return "";
}

}  // namespace

Status parseSweepGrid(const std::string& name, std::string_view text, SweepGrid& grid) {
  SweepGrid read;
  std::vector<Column> columns;
  bool haveHeader = false;
  std::size_t lineNumber = 0;
  for (std::size_t start = 0; start < text.size();) {
    // find gives npos on a last line without LF; min turns that into the end of the text, so the
    // line is still read.
    const std::size_t end = std::min(text.find('\n', start), text.size());
    const std::string_view line = text.substr(start, end - start);
    start = end + 1;
    ++lineNumber;
    if (trimmed(line).empty()) continue;
    const std::string at = name + ":" + std::to_string(lineNumber) + ": ";
    std::vector<std::string> fields = splitFields(line);
    if (!haveHeader) {
      if (const std::string problem = readHeader(fields, columns); !problem.empty()) {
        return Status::failure(at + problem);
      }
      read.header = std::move(fields);
      haveHeader = true;
      continue;
    }
    SweepSetting setting;
    const std::string problem = readSetting(columns, read.header, std::move(fields), EmptyField::Read, setting);
    if (!problem.empty()) return Status::failure(at + problem);
    read.settings.push_back(std::move(setting));
  }
  // Reached when text is empty or all blank. A header with no lines after it passes and gives a
  // grid without settings.
  if (!haveHeader) return Status::failure(name + ":1: the header line is missing");
  grid = std::move(read);
  return {};
}

Status readSweepTable(const std::vector<std::string>& header, const std::vector<std::vector<std::string>>& rows,
                           SweepGrid& grid) {
  SweepGrid read;
  // Trimmed as splitFields trims a file's names, so that sameGridFields can match a table against
  // a file.
  for (const std::string& name : header) read.header.emplace_back(trimmed(name));
  std::vector<Column> columns;
  if (const std::string problem = readHeader(read.header, columns); !problem.empty()) {
    return Status::failure("Grid " + problem);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const std::string row = "Grid row " + std::to_string(r + 1);
    std::vector<std::string> fields;
    for (const std::string& field : rows[r]) fields.emplace_back(trimmed(field));
    // all_of is true for no fields at all, so a row without cells counts as empty too. Tested
    // ahead of readSetting, which would complain of the first column only.
    if (std::all_of(fields.begin(), fields.end(), [](const std::string& field) { return field.empty(); })) {
      return Status::failure(row + " is empty: fill it in or delete it");
    }
    SweepSetting setting;
    const std::string problem = readSetting(columns, read.header, std::move(fields), EmptyField::Named, setting);
    if (!problem.empty()) return Status::failure(row + ", " + problem);
    read.settings.push_back(std::move(setting));
  }
  grid = std::move(read);
  return {};
}

bool sameGridFields(const SweepGrid& a, const SweepGrid& b) {
  // Compares text, not numbers: "0.1" and "0.10" make two grids differ. The four-iterator form of
  // std::equal gives false when the counts of settings differ.
  return a.header == b.header &&
         std::equal(a.settings.begin(), a.settings.end(), b.settings.begin(), b.settings.end(),
                    [](const SweepSetting& x, const SweepSetting& y) { return x.fields == y.fields; });
}

RunSetup settingSetup(const RunSetup& base, const SweepSetting& setting) {
  // Starting from a copy keeps what no column can name, such as the weights; a column the grid
  // leaves out falls back to base through value_or.
  RunSetup setup = base;
  setup.beta = setting.beta.value_or(base.beta);
  setup.limit = setting.limit.value_or(base.limit);
  setup.transferOption = setting.option.value_or(base.transferOption);
  setup.unity = setting.unity.value_or(base.unity);
  setup.maxPresentations = setting.maxPresentations.value_or(base.maxPresentations);
  return setup;
}

}  // namespace ham
