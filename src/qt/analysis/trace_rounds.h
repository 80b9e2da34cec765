// The states of a recall trace as the Bitmap panel draws a pair: one line a
// round, its number, then its A pattern and its B pattern as read-only grids
// side by side, round 0 first, in a pane that scrolls, as wide as its grids
// and hidden while it has no rounds.
#pragma once

#include <QScrollArea>
#include <vector>

#include "qt/patterns/bitmap_grid.h"
#include "ui/pairs/pattern_set.h"

namespace ham::qt {

class TraceRoundsView final : public QScrollArea {
 public:
  explicit TraceRoundsView(QWidget* parent = nullptr);

  // Shows rounds (pair r is round r, elements 0 and 1) in the grids of the
  // shapes a and b; no rounds leaves the pane empty.
  void showRounds(const ham::PatternShape& a, const ham::PatternShape& b, const std::vector<ham::PatternPair>& rounds);

  // The rounds shown, and the grids of round r (0..rounds() - 1).
  int rounds() const { return static_cast<int>(aGrids_.size()); }
  const BitmapGrid& aGrid(int round) const { return *aGrids_[static_cast<std::size_t>(round)]; }
  const BitmapGrid& bGrid(int round) const { return *bGrids_[static_cast<std::size_t>(round)]; }

 private:
  std::vector<BitmapGrid*> aGrids_;
  std::vector<BitmapGrid*> bGrids_;
};

}  // namespace ham::qt
