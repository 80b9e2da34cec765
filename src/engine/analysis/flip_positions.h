// Which elements of a pattern an analysis flips: every combination of k of
// the positions 1..n in turn, or k distinct positions drawn at random.
#pragma once

#include <cstdint>
#include <numeric>
#include <vector>

#include "engine/analysis/seeded_random.h"

namespace ham {

// Calls visit(positions) with each combination of k of the positions 1..n
// (0 <= k <= n), in lexicographic order, positions rising.
template <typename Visit>
void forEachCombination(std::int32_t n, std::int32_t k, Visit&& visit) {
  std::vector<std::int32_t> positions(static_cast<std::size_t>(k));
  std::iota(positions.begin(), positions.end(), 1);
  while (true) {
    visit(static_cast<const std::vector<std::int32_t>&>(positions));
    // The next combination: raise the last position that can still rise and
    // put the ones after it right behind it.
    std::int32_t i = k - 1;
    while (i >= 0 && positions[static_cast<std::size_t>(i)] == n - k + 1 + i) --i;
    if (i < 0) return;
    ++positions[static_cast<std::size_t>(i)];
    for (std::int32_t j = i + 1; j < k; ++j) {
      positions[static_cast<std::size_t>(j)] = positions[static_cast<std::size_t>(j - 1)] + 1;
    }
  }
}

// Draws k distinct positions of 1..n (0 <= k <= n) from random into the
// first k places of order, which it resizes to n: the first k places of a
// partial shuffle of 1..n.
void drawPositions(SeededRandom& random, std::int32_t n, std::int32_t k, std::vector<std::int32_t>& order);

}  // namespace ham
