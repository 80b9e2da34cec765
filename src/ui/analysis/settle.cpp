#include "ui/analysis/settle.h"

#include <string>

#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_table.h"

namespace ham {
namespace {

// The pattern settling starts from: the A boxes, or the current pair's A
// pattern of a bitmap set.
Vector settleStart(const Screen& screen) {
  const ActiveSet& set = activeSet();
  if (set.editedInBoxes()) {
    PatternRow a{};
    PatternRow b{};
    readBoxes(screen, a, b);
    return scaledPattern(a);
  }
  const PatternPair pair = activePair(set.currentIndex());
  if (set.a().length != engine.aLen) {
    throw CommandError("The A pattern has " + std::to_string(set.a().length) +
                       " elements, but the matrix is for A Len " + std::to_string(engine.aLen) +
                       ". Solve with this set first");
  }
  return scaledPattern(std::span(pair.a).first(static_cast<std::size_t>(engine.aLen) + 1));
}

}  // namespace

CsvTable settleCsv(const SettleOutcome& outcome) {
  return {{"rounds", "settled", "a", "b"},
          {{std::to_string(outcome.rounds), csvFlag(outcome.settled), vectorDigits(outcome.a, engine.aLen),
            vectorDigits(outcome.b, engine.bLen)}},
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
