// A set of example pairs with patterns of any length from 1 to 128 elements a
// side: the form in which pairs are saved, loaded, imported and autosaved.
//
// The classic set (A 9, B 9, no grids: eight check boxes and the parity
// element) lives in the window's PatternTable, which its boxes and buttons
// edit as before. Every other set is a bitmap set: it lives in bitmapSet,
// beside the table, and while bitmapSet holds it, it is the active set that
// Solve writes to the pattern files; the table stays as it was underneath.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "ui/pairs/pattern_table.h"
#include "ui/screen/controls.h"

namespace ham {

inline constexpr std::int32_t kMaxPatternLength = 128;
inline constexpr std::int32_t kClassicPatternLength = 9;

// The grid a bitmap side is drawn in, width x height; 0 x 0 for none.
struct GridShape {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const GridShape&) const = default;
};

// The shape of one side (A or B) of a set, fixed when the set is created.
struct PatternShape {
  std::int32_t length = kClassicPatternLength;  // 1..128
  GridShape grid;                               // none, or width * height == length
  bool operator==(const PatternShape&) const = default;
};

// Elements 1..length of a pattern, each 0 or 1; element 0 and the elements
// past the length stay 0. Grid cell (x, y), both from 1, is element
// (y - 1) * width + x.
using PatternElements = std::array<std::int32_t, kMaxPatternLength + 1>;

struct PatternPair {
  PatternElements a{};
  PatternElements b{};
  bool operator==(const PatternPair&) const = default;
};

struct PatternSet {
  PatternShape a;
  PatternShape b;
  std::vector<PatternPair> pairs;  // pair k is pairs[k - 1]; at most kTableRows
  bool operator==(const PatternSet&) const = default;
};

// The active bitmap set; empty while the classic table is the active set.
extern std::optional<PatternSet> bitmapSet;

// The current pair of the active bitmap set (1..its pairs), 0 for none; the
// classic table keeps its own (PatternTable::currentIndex).
extern std::int32_t bitmapCurrentIndex;

// True when the side has a grid (width and height not 0).
bool hasGrid(const PatternShape& side);

// True for the classic shape: A 9 and B 9, neither with a grid.
bool isClassic(const PatternShape& a, const PatternShape& b);

// What is wrong with a side named name ('A' or 'B'), or "" when it is valid:
// "the A length 0 is outside 1..128" or "the A grid 5x6 holds 30 elements,
// not 35".
std::string sideProblem(char name, const PatternShape& side);

// Row k (0..256) of the table as a pair of nine elements.
PatternPair classicPair(const PatternTable& table, std::int32_t k);

// The rows 1..rowCount of the table as a classic set.
PatternSet classicSet(const PatternTable& table);

// Makes set the active set. A classic set replaces the table (every row past
// its pairs cleared, rowCount its pair count, currentIndex 1, or 0 without
// pairs), empties bitmapSet and shows the current index in Edit1 and row 1 in
// the boxes (the boxes stay as they are without pairs). Any other set goes
// to bitmapSet with pair 1 current (0 without pairs), shown in Edit1; the
// table and the boxes stay as they are. Either way the
// screen's table listener then hears of changed pairs. set must be valid
// (sides, 0/1 elements, at most kTableRows pairs, parity of a classic set).
void installPatternSet(const Screen& screen, PatternSet set);

}  // namespace ham
