#include "ui/analysis/recall.h"

#include <algorithm>
#include <string>

#include "engine/analysis/bidirectional_recall.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"

namespace ham {
namespace {

// b recalled to the A side and thresholded, through the trained matrix.
Vector recalledA(std::span<const std::int32_t> b) {
  requireTrainedMatrix();
  const TrainedOptionScope option;
  Vector recalled{};
  recallThresholded(RecallDirection::BToA, scaledPattern(b), recalled);
  return recalled;
}

}  // namespace

PatternRow recallAFromB(const Screen& screen) {
  PatternRow a{};
  PatternRow b{};
  readBoxes(screen, a, b);
  const Vector recalled = recalledA(b);
  std::copy_n(recalled.begin(), a.size(), a.begin());
  UpdateA(screen, a);
  return a;
}

PatternElements recallAFromPattern(const PatternElements& b, std::int32_t length) {
  requireTrainedMatrix();
  if (length != engine.bLen) {
    throw CommandError("The B pattern has " + std::to_string(length) + " elements, but the matrix is for B Len " +
                       std::to_string(engine.bLen) + ". Solve with this set first");
  }
  const Vector recalled = recalledA(std::span(b).first(static_cast<std::size_t>(length) + 1));
  PatternElements a{};
  for (std::int32_t i = 1; i <= engine.aLen; ++i) a[static_cast<std::size_t>(i)] = recalled[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
  return a;
}

}  // namespace ham
