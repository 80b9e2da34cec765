// The random numbers of the analyses: a 64-bit Mersenne Twister seeded
// through std::seed_seq, with draws built from its raw output only, so a seed
// gives the same numbers with every compiler and library.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <random>

namespace ham {

class SeededRandom {
 public:
  // A stream for the seed words (a seed and, say, the number of a table row).
  explicit SeededRandom(std::initializer_list<std::uint64_t> words);

  // A whole number in 0..bound - 1 (bound at least 1), without bias.
  std::uint64_t below(std::uint64_t bound);

  // A real in [0, 1) with 53 random bits.
  double unit();

 private:
  std::mt19937_64 engine_;
};

}  // namespace ham
