#include "ui/analysis/settle.h"

#include <string>

#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/active_set.h"

namespace ham {
namespace {

// The pattern settling starts from: the A pattern the window shows (the A
// boxes, or the current pair's of a bitmap set), as many elements as a
// recall reads.
Vector settleStart(const Screen& screen) {
  const ActiveSet& set = activeSet();
  const PatternPair pair = set.shownPair(screen);
  const std::int32_t length = set.recallLength(PatternSide::A);
  if (length != engine.aLen) {
    throw CommandError("The A pattern has " + std::to_string(length) + " elements, but the matrix is for A Len " +
                       std::to_string(engine.aLen) + ". Solve with this set first");
  }
  return scaledPattern(std::span(pair.a).first(static_cast<std::size_t>(length) + 1));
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
