/*
 * Routes the window's pair commands to the classic table or to a bitmap set through two adapters
 * that hold no data of their own. One works on patternTable, the other on bitmapSet and
 * bitmapCurrentIndex, so both objects can outlive the data behind them. Pair numbers run from 1,
 * and 0 means no current pair. The adapters' pair and store index without a check, so addPair,
 * setPair and activePair test the number before they call them.
 */
#include "ui/pairs/active_set.h"

#include <algorithm>
#include <string>

#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "output/formats.h"
#include "ui/files/text_lines.h"
#include "ui/pairs/glyphs.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {
namespace {

// The classic table: its rows edited through the check boxes by the table's
// own commands.
class ClassicTable final : public ActiveSet {
 public:
  PatternShape a() const override { return {}; }
  PatternShape b() const override { return {}; }
  std::int32_t pairCount() const override { return patternTable.rowCount; }
  std::int32_t currentIndex() const override { return patternTable.currentIndex; }
  PatternPair pair(std::int32_t k) const override { return classicPair(patternTable, k); }
  PatternSet snapshot() const override { return classicSet(patternTable); }

  const PatternSet* gridSet() const override { return nullptr; }
  void onBoxes(const std::function<void()>& command) const override { command(); }
  void onGridSet(const std::function<void(const PatternSet&)>&) const override {}

  PatternPair shownPair(const Screen& screen) const override {
    PatternRow a{};
    PatternRow b{};
    readBoxes(screen, a, b);
    PatternPair pair;
    std::copy(a.begin(), a.end(), pair.a.begin());
    std::copy(b.begin(), b.end(), pair.b.begin());
    return pair;
  }
  std::int32_t recallLength(PatternSide side) const override {
    return side == PatternSide::A ? engine.aLen : engine.bLen;
  }
  std::string recallWord(PatternSide, const PatternElements& pattern) const override {
    std::string digits;
    // Starts at 1 because elements count from 1, and stops at the eighth, which leaves out the
    // parity element. Digits follow element order, not the order of the boxes on the window as in
    // classicGlyphs.
    for (int i = 1; i <= kBoxesPerSide; ++i) digits += pattern[static_cast<std::size_t>(i)] > 0 ? '1' : '0';
    return digits;
  }
  std::string tableWord(PatternSide side, const PatternElements& pattern) const override {
    return classicGlyphs(side, pattern);
  }

  void next(const Screen& screen) override { nextRow(screen); }
  void previous(const Screen& screen) override { previousRow(screen); }
  void goTo(const Screen& screen, std::int32_t k) override { goToRow(screen, k); }
  void deleteCurrent(const Screen& screen) override { deleteRow(screen); }
  void reset(const Screen& screen) override { resetTable(screen); }

  void store(const Screen& screen, std::int32_t k, const PatternPair& pair) override {
    // Only a row past the end makes the table longer: with 4 rows in use, storing row 5 gives 5,
    // while storing row 2 leaves 4.
    patternTable.rowCount = std::max(patternTable.rowCount, k);
    // The row's own size sets the count, so the copy cannot run past the row. Indexes stay
    // aligned, element 1 at index 1.
    std::copy_n(pair.a.begin(), patternTable.aRows[k].size(), patternTable.aRows[k].begin());
    std::copy_n(pair.b.begin(), patternTable.bRows[k].size(), patternTable.bRows[k].begin());
    patternTable.currentIndex = k;
    screen.edit1->setText(fmtInt5(k));
    showRow(screen, k);
  }
  void makeCurrent(std::int32_t k) override { patternTable.currentIndex = k; }
  void showCurrent(const Screen& screen) const override {
    const std::int32_t current = currentIndex();
    screen.edit1->setText(fmtInt5(current));
    // With no current row, or an index past the rows in use, Edit1 still shows the number but the
    // boxes keep what they had.
    if (current >= 1 && current <= patternTable.rowCount) showRow(screen, current);
  }
};

// The active bitmap set (bitmapSet, which must hold one) and its current
// pair (bitmapCurrentIndex).
class BitmapPairs final : public ActiveSet {
 public:
  PatternShape a() const override { return bitmapSet->a; }
  PatternShape b() const override { return bitmapSet->b; }
  std::int32_t pairCount() const override { return static_cast<std::int32_t>(bitmapSet->pairs.size()); }
  std::int32_t currentIndex() const override { return bitmapCurrentIndex; }
  // Pair 1 sits at vector index 0. k is not checked here, so callers must pass a pair in use.
  PatternPair pair(std::int32_t k) const override { return bitmapSet->pairs[static_cast<std::size_t>(k - 1)]; }
  PatternSet snapshot() const override { return *bitmapSet; }

  const PatternSet* gridSet() const override { return &*bitmapSet; }
  void onBoxes(const std::function<void()>&) const override {}
  void onGridSet(const std::function<void(const PatternSet&)>& check) const override { check(*bitmapSet); }

  // Goes through activePair for its range check: with current index 0 it raises CommandError
  // instead of reading before the first pair.
  PatternPair shownPair(const Screen&) const override { return activePair(bitmapCurrentIndex); }
  std::int32_t recallLength(PatternSide side) const override { return shape(side).length; }
  std::string recallWord(PatternSide side, const PatternElements& pattern) const override {
    return patternWord(shape(side), pattern);
  }
  std::string tableWord(PatternSide side, const PatternElements& pattern) const override {
    return patternWord(shape(side), pattern);
  }

  void next(const Screen& screen) override {
    // Without a current pair (index 0) this does nothing, so it does not step to pair 1. On the
    // last pair it does nothing either.
    if (bitmapCurrentIndex >= 1 && bitmapCurrentIndex < pairCount()) show(screen, bitmapCurrentIndex + 1);
  }
  void previous(const Screen& screen) override {
    if (bitmapCurrentIndex >= 2) show(screen, bitmapCurrentIndex - 1);
  }
  void goTo(const Screen& screen, std::int32_t k) override {
    if (k >= 1 && k <= pairCount()) show(screen, k);
  }
  void deleteCurrent(const Screen& screen) override {
    if (bitmapCurrentIndex < 1 || bitmapCurrentIndex > pairCount()) return;
    bitmapSet->pairs.erase(bitmapSet->pairs.begin() + (bitmapCurrentIndex - 1));
    // pairCount() is already the count after the erase. Deleting pair 2 of 3 keeps index 2, now
    // the former pair 3; deleting pair 3 of 3 gives min(3, 2) = 2; deleting the only pair gives
    // min(1, 0) = 0, no current pair.
    show(screen, std::min(bitmapCurrentIndex, pairCount()));
  }
  void reset(const Screen& screen) override {
    bitmapSet->pairs.clear();
    engine.matrixLoaded = false;
    show(screen, 0);
    screen.edit2->setText(fmtReal9_3(0.0));
  }

  void store(const Screen& screen, std::int32_t k, const PatternPair& pair) override {
    // Appends a single pair whatever k is, so k may be at most pairCount() + 1; a larger k would
    // leave the current index past the last pair. addPair and setPair keep to this.
    if (k > pairCount()) {
      bitmapSet->pairs.push_back(pair);
    } else {
      bitmapSet->pairs[static_cast<std::size_t>(k - 1)] = pair;
    }
    show(screen, k);
  }
  void makeCurrent(std::int32_t k) override { bitmapCurrentIndex = k; }
  void showCurrent(const Screen& screen) const override { screen.edit1->setText(fmtInt5(bitmapCurrentIndex)); }

 private:
  PatternShape shape(PatternSide side) const { return side == PatternSide::A ? a() : b(); }
  // Makes pair k current and shows its index in Edit1.
  static void show(const Screen& screen, std::int32_t k) {
    bitmapCurrentIndex = k;
    screen.edit1->setText(fmtInt5(k));
  }
};

void requirePairInUse(const ActiveSet& set, std::int32_t k) {
  if (k < 1 || k > set.pairCount()) {
    throw CommandError("there is no pair " + std::to_string(k) + ": the set holds " +
                       counted(static_cast<std::size_t>(set.pairCount()), "pair"));
  }
}

}  // namespace

// Chooses afresh on each call by whether bitmapSet holds a value. A reference kept from an earlier
// call does not follow a later switch, and the bitmap adapter dereferences bitmapSet, so it must
// not be used once that is empty.
ActiveSet& activeSet() {
  static ClassicTable classic;
  static BitmapPairs bitmap;
  if (bitmapSet) return bitmap;
  return classic;
}

PatternSet activePatternSet() { return activeSet().snapshot(); }

void nextActiveRow(const Screen& screen) { activeSet().next(screen); }

void previousActiveRow(const Screen& screen) { activeSet().previous(screen); }

void goToActiveRow(const Screen& screen, std::int32_t k) { activeSet().goTo(screen, k); }

void deleteActiveRow(const Screen& screen) { activeSet().deleteCurrent(screen); }

void resetActiveSet(const Screen& screen) { activeSet().reset(screen); }

void addPair(const Screen& screen, const PatternPair& pair) {
  ActiveSet& set = activeSet();
  const std::int32_t k = set.pairCount() + 1;
  // Tested before store, so a full set stays unchanged. k equal to kTableRows still passes and
  // fills the last place.
  if (k > kTableRows) throw CommandError("the set holds " + std::to_string(kTableRows) + " pairs, as many as it can");
  set.store(screen, k, pair);
}

void setPair(const Screen& screen, std::int32_t k, const PatternPair& pair) {
  ActiveSet& set = activeSet();
  requirePairInUse(set, k);
  set.store(screen, k, pair);
}

void deletePair(const Screen& screen, std::int32_t k) {
  ActiveSet& set = activeSet();
  requirePairInUse(set, k);
  // deleteCurrent takes no number and removes whichever pair is current, so k has to become
  // current first.
  set.makeCurrent(k);
  set.deleteCurrent(screen);
}

PatternPair activePair(std::int32_t k) {
  const ActiveSet& set = activeSet();
  requirePairInUse(set, k);
  return set.pair(k);
}

}  // namespace ham
