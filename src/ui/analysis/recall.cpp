/*
 * Recalls an A pattern from a B pattern through the trained matrix, after checking that the
 * lengths agree, and shows it in the boxes where the set uses them.
 */
#include "ui/analysis/recall.h"

#include <algorithm>
#include <string>

#include "engine/analysis/bidirectional_recall.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/active_set.h"

namespace ham {

PatternElements recallAFromPattern(const PatternElements& b, std::int32_t length) {
  requireTrainedMatrix();
  if (length != engine.bLen) {
    throw CommandError("The B pattern has " + std::to_string(length) + " elements, but the matrix is for B Len " +
                       std::to_string(engine.bLen) + ". Solve with this set first");
  }
  const TrainedOptionScope option;
  Vector recalled{};
  // One more than length, because the span also carries the unused element 0: a length of 9 passes
  // 10 entries, elements 1 to 9.
  recallThresholded(RecallDirection::BToA, scaledPattern(std::span(b).first(static_cast<std::size_t>(length) + 1)),
                    recalled);
  PatternElements a{};
  for (std::int32_t i = 1; i <= engine.aLen; ++i) a[static_cast<std::size_t>(i)] = recalled[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
  return a;
}

PatternElements recallAFromB(const Screen& screen) {
  const ActiveSet& set = activeSet();
  // Recalled before the boxes are updated, so an error leaves them untouched.
  const PatternElements a = recallAFromPattern(set.shownPair(screen).b, set.recallLength(PatternSide::B));
  set.onBoxes([&] {
    PatternRow row{};
    std::copy_n(a.begin(), row.size(), row.begin());
    UpdateA(screen, row);
  });
  return a;
}

}  // namespace ham
