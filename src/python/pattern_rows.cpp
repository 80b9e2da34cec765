/*
 * Copies patterns between flat rows, counted from 0, and pattern elements, counted from 1. pairSet
 * takes the number of pairs from a alone, so b must have at least as many rows; sideRows goes the
 * other way, one side at a time.
 */
#include "python/pattern_rows.h"

#include <algorithm>

#include "ui/pairs/pattern_table.h"

namespace hampa {
namespace {

// Row k of rows into elements 1..length of elements.
void copyRow(const PatternRows& rows, std::size_t k, ham::PatternElements& elements) {
  // With length 9, row 2 starts at value 18 and fills elements 1 to 9; element 0 is left alone.
  const auto start = rows.values.begin() + static_cast<std::ptrdiff_t>(k * static_cast<std::size_t>(rows.length));
  std::copy_n(start, rows.length, elements.begin() + 1);
}

}  // namespace

bool keepsParity(const ham::PatternPair& pair) {
  const auto element9 = static_cast<std::size_t>(ham::kClassicPatternLength);
  return pair.a[element9] == ham::parityOf(pair.a) && pair.b[element9] == ham::parityOf(pair.b);
}

ham::PatternSet pairSet(const PatternRows& a, const PatternRows& b) {
  ham::PatternSet set;
  set.a.length = a.length;
  set.b.length = b.length;
  set.pairs.resize(a.rows());
  for (std::size_t k = 0; k < set.pairs.size(); ++k) {
    copyRow(a, k, set.pairs[k].a);
    copyRow(b, k, set.pairs[k].b);
  }
  // One pair that breaks the parity is enough to give both sides the grid {9, 1}. An empty set
  // passes all_of and keeps no grids.
  if (ham::isClassic(set.a, set.b) && !std::all_of(set.pairs.begin(), set.pairs.end(), keepsParity)) {
    set.a.grid = {a.length, 1};
    set.b.grid = {b.length, 1};
  }
  return set;
}

PatternRows sideRows(const ham::PatternSet& set, ham::PatternElements ham::PatternPair::*side, std::int32_t length) {
  PatternRows rows{length, {}};
  rows.values.reserve(set.pairs.size() * static_cast<std::size_t>(length));
  for (const ham::PatternPair& pair : set.pairs) {
    const ham::PatternElements& elements = pair.*side;
    rows.values.insert(rows.values.end(), elements.begin() + 1, elements.begin() + 1 + length);
  }
  return rows;
}

}  // namespace hampa
