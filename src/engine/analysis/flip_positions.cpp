/*
 * Draws distinct positions with the first k steps of a Fisher-Yates shuffle, each swapping a
 * random entry of the unfixed rest into place i.
 */
#include "engine/analysis/flip_positions.h"

#include <utility>

namespace ham {

void drawPositions(SeededRandom& random, std::int32_t n, std::int32_t k, std::vector<std::int32_t>& order) {
  order.resize(static_cast<std::size_t>(n));
  std::iota(order.begin(), order.end(), 1);
  for (std::int32_t i = 0; i < k; ++i) {
    const auto j = static_cast<std::size_t>(i) + random.below(static_cast<std::uint64_t>(n - i));
    std::swap(order[static_cast<std::size_t>(i)], order[j]);
  }
}

}  // namespace ham
