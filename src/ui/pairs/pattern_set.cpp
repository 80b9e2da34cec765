/*
 * Holds the active bitmap set and its current index, checks shapes, and moves pairs between the
 * classic table and the general set form. Installing a set chooses by shape: a classic one is
 * copied into the table, another goes to bitmapSet. Both ways update the index and Edit1 before
 * they announce the change.
 */
#include "ui/pairs/pattern_set.h"

#include <algorithm>
#include <utility>

#include "output/formats.h"

namespace ham {

std::optional<PatternSet> bitmapSet;
std::int32_t bitmapCurrentIndex = 0;

// A grid such as 0x5 counts as one here, so sideProblem goes on to reject it: its 0 cells cannot
// equal a length of 1 or more.
bool hasGrid(const PatternShape& side) { return side.grid != GridShape{}; }

bool isClassic(const PatternShape& a, const PatternShape& b) {
  const PatternShape classic;
  return a == classic && b == classic;
}

std::string sideProblem(char name, const PatternShape& side) {
  const std::string prefix = std::string("the ") + name;
  if (side.length < 1 || side.length > kMaxPatternLength) {
    return prefix + " length " + std::to_string(side.length) + " is outside 1.." + std::to_string(kMaxPatternLength);
  }
  // Multiplied in 64 bits because 100000x100000 is 10000000000 cells, which would overflow 32
  // bits.
  const std::int64_t cells = std::int64_t{side.grid.width} * side.grid.height;
  if (hasGrid(side) && cells != side.length) {
    return prefix + " grid " + std::to_string(side.grid.width) + "x" + std::to_string(side.grid.height) + " holds " +
           std::to_string(cells) + " elements, not " + std::to_string(side.length);
  }
  return "";
}

PatternPair classicPair(const PatternTable& table, std::int32_t k) {
  PatternPair pair;
  std::copy(table.aRows[k].begin(), table.aRows[k].end(), pair.a.begin());
  std::copy(table.bRows[k].begin(), table.bRows[k].end(), pair.b.begin());
  return pair;
}

PatternSet classicSet(const PatternTable& table) {
  PatternSet set;
  for (std::int32_t k = 1; k <= table.rowCount; ++k) set.pairs.push_back(classicPair(table, k));
  return set;
}

void installPatternSet(const Screen& screen, PatternSet set) {
  if (!isClassic(set.a, set.b)) {
    // Has to be worked out before the move on the next line takes the pairs away.
    bitmapCurrentIndex = set.pairs.empty() ? 0 : 1;
    bitmapSet = std::move(set);
    screen.edit1->setText(fmtInt5(bitmapCurrentIndex));
    tableChanged(screen, TableChange::Pairs);
    return;
  }
  // set is the function's own copy, so clearing bitmapSet and the table cannot touch the pairs
  // still to be copied.
  bitmapSet.reset();
  bitmapCurrentIndex = 0;
  resetPatternTable();
  const auto count = static_cast<std::int32_t>(set.pairs.size());
  for (std::int32_t k = 1; k <= count; ++k) {
    const PatternPair& pair = set.pairs[static_cast<std::size_t>(k - 1)];
    // Only as many elements as a table row holds are copied, since the pair's array is longer.
    // Index 0 goes along, so element numbers stay the same on both sides.
    std::copy_n(pair.a.begin(), patternTable.aRows[k].size(), patternTable.aRows[k].begin());
    std::copy_n(pair.b.begin(), patternTable.bRows[k].size(), patternTable.bRows[k].begin());
  }
  patternTable.rowCount = count;
  patternTable.currentIndex = count > 0 ? 1 : 0;
  screen.edit1->setText(fmtInt5(patternTable.currentIndex));
  if (count > 0) showRow(screen, 1);
  tableChanged(screen, TableChange::Pairs);
}

}  // namespace ham
