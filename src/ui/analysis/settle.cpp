#include "ui/analysis/settle.h"

#include <string>

#include "ui/analysis/pairs.h"
#include "output/errors.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_table.h"

namespace ham {
namespace {

// Elements 1..n of v as digits: 1 for a value above 0, else 0.
std::string patternDigits(const Vector& v, std::int32_t n) {
  std::string digits;
  for (std::int32_t i = 1; i <= n; ++i) digits += v[i] > 0 ? '1' : '0';
  return digits;
}

// The pattern settling starts from: the A boxes, or the current pair's A
// pattern of a bitmap set.
Vector settleStart(const Screen& screen) {
  if (!bitmapSet) {
    PatternRow a{};
    PatternRow b{};
    readBoxes(screen, a, b);
    return scaledPattern(a);
  }
  const PatternPair pair = activePair(bitmapCurrentIndex);
  if (bitmapSet->a.length != engine.aLen) {
    throw CommandError("The A pattern has " + std::to_string(bitmapSet->a.length) +
                       " elements, but the matrix is for A Len " + std::to_string(engine.aLen) +
                       ". Solve with this set first");
  }
  return scaledPattern(std::span(pair.a).first(static_cast<std::size_t>(engine.aLen) + 1));
}

}  // namespace

CsvTable settleCsv(const SettleOutcome& outcome) {
  return {{"rounds", "settled", "a", "b"},
          {{std::to_string(outcome.rounds), csvFlag(outcome.settled), patternDigits(outcome.a, engine.aLen),
            patternDigits(outcome.b, engine.bLen)}},
          {}};
}

AnalysisOutcome runSettle(const Screen& screen) {
  requireTrainedMatrix();
  const Vector start = settleStart(screen);
  const TrainedOptionScope option;
  AnalysisOutcome outcome;
  outcome.table = settleCsv(settle(start));
  return outcome;
}

}  // namespace ham
