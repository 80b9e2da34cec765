#include "ui/pairs/active_set.h"

#include <algorithm>
#include <string>

#include "output/errors.h"
#include "output/formats.h"
#include "ui/files/text_lines.h"

namespace ham {
namespace {

std::int32_t activePairCount() {
  return bitmapSet ? static_cast<std::int32_t>(bitmapSet->pairs.size()) : patternTable.rowCount;
}

void requirePairInUse(std::int32_t k) {
  if (k < 1 || k > activePairCount()) {
    throw CommandError("there is no pair " + std::to_string(k) + ": the set holds " +
                       counted(static_cast<std::size_t>(activePairCount()), "pair"));
  }
}

// Makes pair k of the bitmap set current and shows its index in Edit1.
void showBitmapCurrent(const Screen& screen, std::int32_t k) {
  bitmapCurrentIndex = k;
  screen.edit1->setText(fmtInt5(k));
}

// Stores pair as row k of the table, its current row, shown in Edit1 and the boxes.
void storeClassicRow(const Screen& screen, std::int32_t k, const PatternPair& pair) {
  std::copy_n(pair.a.begin(), patternTable.aRows[k].size(), patternTable.aRows[k].begin());
  std::copy_n(pair.b.begin(), patternTable.bRows[k].size(), patternTable.bRows[k].begin());
  patternTable.currentIndex = k;
  screen.edit1->setText(fmtInt5(k));
  showRow(screen, k);
}

}  // namespace

void nextActiveRow(const Screen& screen) {
  if (!bitmapSet) return nextRow(screen);
  if (bitmapCurrentIndex >= 1 && bitmapCurrentIndex < activePairCount()) {
    showBitmapCurrent(screen, bitmapCurrentIndex + 1);
  }
}

void previousActiveRow(const Screen& screen) {
  if (!bitmapSet) return previousRow(screen);
  if (bitmapCurrentIndex >= 2) showBitmapCurrent(screen, bitmapCurrentIndex - 1);
}

void goToActiveRow(const Screen& screen, std::int32_t k) {
  if (!bitmapSet) return goToRow(screen, k);
  if (k >= 1 && k <= activePairCount()) showBitmapCurrent(screen, k);
}

void deleteActiveRow(const Screen& screen) {
  if (!bitmapSet) return deleteRow(screen);
  if (bitmapCurrentIndex < 1 || bitmapCurrentIndex > activePairCount()) return;
  bitmapSet->pairs.erase(bitmapSet->pairs.begin() + (bitmapCurrentIndex - 1));
  showBitmapCurrent(screen, std::min(bitmapCurrentIndex, activePairCount()));
}

void resetActiveSet(const Screen& screen) {
  if (!bitmapSet) return resetTable(screen);
  bitmapSet->pairs.clear();
  engine.matrixLoaded = false;
  showBitmapCurrent(screen, 0);
  screen.edit2->setText(fmtReal9_3(0.0));
}

void addPair(const Screen& screen, const PatternPair& pair) {
  const std::int32_t k = activePairCount() + 1;
  if (k > kTableRows) throw CommandError("the set holds " + std::to_string(kTableRows) + " pairs, as many as it can");
  if (!bitmapSet) {
    patternTable.rowCount = k;
    return storeClassicRow(screen, k, pair);
  }
  bitmapSet->pairs.push_back(pair);
  showBitmapCurrent(screen, k);
}

void setPair(const Screen& screen, std::int32_t k, const PatternPair& pair) {
  requirePairInUse(k);
  if (!bitmapSet) return storeClassicRow(screen, k, pair);
  bitmapSet->pairs[static_cast<std::size_t>(k - 1)] = pair;
  showBitmapCurrent(screen, k);
}

void deletePair(const Screen& screen, std::int32_t k) {
  requirePairInUse(k);
  if (bitmapSet) {
    bitmapCurrentIndex = k;
  } else {
    patternTable.currentIndex = k;
  }
  deleteActiveRow(screen);
}

PatternPair activePair(std::int32_t k) {
  requirePairInUse(k);
  return bitmapSet ? bitmapSet->pairs[static_cast<std::size_t>(k - 1)] : classicPair(patternTable, k);
}

}  // namespace ham
