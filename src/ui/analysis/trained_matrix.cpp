#include "ui/analysis/trained_matrix.h"

#include <algorithm>

#include "engine/files/patterns.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/pattern_set.h"

namespace ham {
namespace {

// A row of the boxes as the engine reads a pattern of the window's files.
Vector scaledRow(const PatternRow& row) {
  Vector v{};
  for (std::size_t i = 1; i < row.size(); ++i) v[i] = scaledPatternValue(row[i]);
  return v;
}

// Raises CommandError when no run has set the lengths of the matrix.
void requireTrainedMatrix() {
  if (engine.aLen == 0) throw CommandError("nothing has been trained yet: Solve first");
}

}  // namespace

PatternRow recallAFromB(const Screen& screen) {
  PatternRow a{};
  PatternRow b{};
  readBoxes(screen, a, b);
  Vector recalled{};
  recallThresholded(RecallDirection::BToA, scaledRow(b), recalled);
  std::copy_n(recalled.begin(), a.size(), a.begin());
  UpdateA(screen, a);
  return a;
}

SettleOutcome settleFromA(const Screen& screen) {
  PatternRow a{};
  PatternRow b{};
  requireTrainedMatrix();
  readBoxes(screen, a, b);
  return settle(scaledRow(a));
}

PairList trainedPairs() {
  requireTrainedMatrix();
  return analysisPairs(activePatternSet(), engine.aLen, engine.bLen);
}

}  // namespace ham
