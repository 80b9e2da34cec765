// Patterns as the module hands them between NumPy and the engine: rows of
// one length, each element 0 or 1; and the pattern sets of the program's
// files made of them and read into them.
#pragma once

#include <cstdint>
#include <vector>

#include "ui/pairs/pattern_set.h"

namespace hampa {

// Rows of patterns of one length, row after row.
struct PatternRows {
  std::int32_t length = 0;
  std::vector<std::int32_t> values;  // rows x length
  std::size_t rows() const { return length == 0 ? 0 : values.size() / static_cast<std::size_t>(length); }
};

// Rows a and b, as many of each, as pairs of a set whose sides have their
// lengths and no grid, as a file of the program holds them. Where that would
// be the classic set (9 and 9) but some element 9 is not the parity of
// elements 1 to 8, which that set demands, each side gets a grid of one row
// instead, so the file still reads back.
ham::PatternSet pairSet(const PatternRows& a, const PatternRows& b);

// Whether element 9 of both sides of pair is the parity of elements 1 to 8,
// as the classic set (9 and 9, no grids) demands.
bool keepsParity(const ham::PatternPair& pair);

// Elements 1..length of side (a or b) of every pair of set, one row a pair.
PatternRows sideRows(const ham::PatternSet& set, ham::PatternElements ham::PatternPair::*side, std::int32_t length);

}  // namespace hampa
