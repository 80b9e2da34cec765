/*
 * Runs recall through the one weight matrix in both directions and repeats it until the A side
 * stands still. Both directions end in the same thresholding, so the output of one can be fed
 * straight into the other, which is what settle does.
 */
#include "engine/analysis/bidirectional_recall.h"

#include <algorithm>

#include "engine/math/kernel_paths.h"
#include "engine/math/kernels.h"

namespace ham {

void recallReverse(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& b, Vector& out) {
  // Each option reads, for a pair of indices, the cell its A-to-B recall reads.
  const auto order = engine.transferOption == 2 ? reference::CellOrder::InputRows : reference::CellOrder::OutputRows;
  // The lengths are swapped because B is the input side here.
  reference::recallThrough(w, order, bLen, aLen, b, out);
}

std::int32_t sourceLength(RecallDirection direction) {
  return direction == RecallDirection::AToB ? engine.aLen : engine.bLen;
}

std::int32_t resultLength(RecallDirection direction) {
  return direction == RecallDirection::AToB ? engine.bLen : engine.aLen;
}

void recallThresholded(RecallDirection direction, const Vector& from, Vector& out) {
  out.fill(0);
  if (direction == RecallDirection::AToB) {
    recall(engine.matW, engine.aLen, engine.bLen, from, out);
  } else {
    recallReverse(engine.matW, engine.aLen, engine.bLen, from, out);
  }
  thresholdVector(out, out, resultLength(direction));
}

SettleOutcome settle(const Vector& a) {
  SettleOutcome outcome;
  Vector start = a;
  // A pair that alternates between two A patterns never meets the test below, so the round limit
  // ends it with settled false.
  while (outcome.rounds < kMaxSettleRounds && !outcome.settled) {
    recallThresholded(RecallDirection::AToB, start, outcome.b);
    recallThresholded(RecallDirection::BToA, outcome.b, outcome.a);
    ++outcome.rounds;
    const auto aEnd = outcome.a.begin() + 1 + engine.aLen;
    // Only elements 1..aLen count. A start that is already stable settles with rounds at 1, since
    // its first round returns it unchanged.
    outcome.settled = std::equal(outcome.a.begin() + 1, aEnd, start.begin() + 1);
    start = outcome.a;
  }
  return outcome;
}

}  // namespace ham
