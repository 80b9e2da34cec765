#include "engine/analysis/seeded_random.h"

#include <vector>

namespace ham {
namespace {

// seed_seq takes 32-bit words: each 64-bit word as its low and high half.
std::seed_seq seedWords(std::initializer_list<std::uint64_t> words) {
  std::vector<std::uint32_t> halves;
  for (const std::uint64_t word : words) {
    halves.push_back(static_cast<std::uint32_t>(word));
    halves.push_back(static_cast<std::uint32_t>(word >> 32));
  }
  return std::seed_seq(halves.begin(), halves.end());
}

}  // namespace

SeededRandom::SeededRandom(std::initializer_list<std::uint64_t> words) {
  std::seed_seq seeds = seedWords(words);
  engine_.seed(seeds);
}

std::uint64_t SeededRandom::below(std::uint64_t bound) {
  // Draws past the last whole multiple of bound are drawn again.
  const std::uint64_t rejectFrom = UINT64_MAX - UINT64_MAX % bound;
  std::uint64_t draw;
  do {
    draw = engine_();
  } while (draw >= rejectFrom);
  return draw % bound;
}

double SeededRandom::unit() { return static_cast<double>(engine_() >> 11) * 0x1p-53; }

}  // namespace ham
