#include "ui/analysis/recall.h"

#include <algorithm>

#include "engine/analysis/bidirectional_recall.h"
#include "ui/analysis/pairs.h"

namespace ham {

PatternRow recallAFromB(const Screen& screen) {
  PatternRow a{};
  PatternRow b{};
  readBoxes(screen, a, b);
  Vector recalled{};
  recallThresholded(RecallDirection::BToA, scaledBoxRow(b), recalled);
  std::copy_n(recalled.begin(), a.size(), a.begin());
  UpdateA(screen, a);
  return a;
}

}  // namespace ham
