#include "ui/analysis/settle.h"

#include <string>

#include "ui/analysis/pairs.h"
#include "ui/pairs/pattern_table.h"

namespace ham {
namespace {

// Elements 1..n of v as digits: 1 for a value above 0, else 0.
std::string patternDigits(const Vector& v, std::int32_t n) {
  std::string digits;
  for (std::int32_t i = 1; i <= n; ++i) digits += v[i] > 0 ? '1' : '0';
  return digits;
}

}  // namespace

CsvTable settleCsv(const SettleOutcome& outcome) {
  return {{"rounds", "settled", "a", "b"},
          {{std::to_string(outcome.rounds), csvFlag(outcome.settled), patternDigits(outcome.a, engine.aLen),
            patternDigits(outcome.b, engine.bLen)}}};
}

AnalysisOutcome runSettle(const Screen& screen) {
  requireTrainedMatrix();
  PatternRow a{};
  PatternRow b{};
  readBoxes(screen, a, b);
  AnalysisOutcome outcome;
  outcome.table = settleCsv(settle(scaledBoxRow(a)));
  return outcome;
}

}  // namespace ham
