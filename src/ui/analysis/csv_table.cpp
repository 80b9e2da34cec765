#include "ui/analysis/csv_table.h"

#include "output/formats.h"

namespace ham {
namespace {

std::string csvField(const std::string& field) {
  if (field.find_first_of(",\"\r\n") == std::string::npos) return field;
  std::string quoted = "\"";
  for (const char ch : field) quoted += ch == '"' ? std::string("\"\"") : std::string(1, ch);
  return quoted + "\"";
}

// Elements 1..n of v as digits: 1 for a value above 0, else 0.
std::string patternDigits(const Vector& v, std::int32_t n) {
  std::string digits;
  for (std::int32_t i = 1; i <= n; ++i) digits += v[i] > 0 ? '1' : '0';
  return digits;
}

}  // namespace

std::string csvLine(const std::vector<std::string>& fields) {
  std::string line;
  for (std::size_t i = 0; i < fields.size(); ++i) {
    if (i > 0) line += ',';
    line += csvField(fields[i]);
  }
  return line;
}

std::string csvText(const CsvTable& table) {
  std::string text = csvLine(table.header) + "\n";
  for (const std::vector<std::string>& row : table.rows) text += csvLine(row) + "\n";
  return text;
}

std::string csvReal(double value) { return fixedText(value, 0, 6).str(); }

std::string csvFlag(bool value) { return value ? "1" : "0"; }

CsvTable noiseCsv(const std::vector<NoiseRow>& rows) {
  CsvTable table{{"k", "recalls", "exact", "exact_share", "mean_bit_errors"}, {}};
  for (const NoiseRow& row : rows) {
    table.rows.push_back({std::to_string(row.flips), std::to_string(row.recalls), std::to_string(row.exact),
                          csvReal(row.exactShare()), csvReal(row.meanBitErrors)});
  }
  return table;
}

CsvTable capacityCsv(const std::vector<CapacityRow>& rows) {
  CsvTable table{{"pairs", "converged", "presentations", "exact_share"}, {}};
  for (const CapacityRow& row : rows) {
    table.rows.push_back({std::to_string(row.pairs), csvFlag(row.training.converged),
                          std::to_string(row.training.presentations), csvReal(row.exactShare)});
  }
  return table;
}

CsvTable settleCsv(const SettleOutcome& outcome) {
  return {{"rounds", "settled", "a", "b"},
          {{std::to_string(outcome.rounds), csvFlag(outcome.settled), patternDigits(outcome.a, engine.aLen),
            patternDigits(outcome.b, engine.bLen)}}};
}

}  // namespace ham
