/*
 * Builds CSV text from the inside out: a field is quoted where it must be, fields are joined to a
 * line, and lines to the whole table.
 */
#include "ui/analysis/csv_table.h"

#include "output/formats.h"

namespace ham {
namespace {

std::string csvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  // Doubles inner quotes inside the added outer pair: the field a"b becomes "a""b".
  for (const char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

}  // namespace

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    // The comma depends on position, not on content, so an empty field still keeps its column.
    if (i > 0) line += ',';
    line += csvField(fields[i]);
  }
  return line;
}

std::string csvText(const CsvTable& table) {
  std::string text = csvLine(table.header) + "\n";
  for (const std::vector<std::string>& row : table.rows) text += csvLine(row) + "\n";
  for (const std::vector<std::string>& line : table.trailer) text += csvLine(line) + "\n";
  return text;
}

std::string csvReal(double value) { return fixedText(value, 0, 6).str(); }

std::string csvFlag(bool value) { return value ? "1" : "0"; }

}  // namespace ham
