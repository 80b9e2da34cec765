/*
 * Keeps pairs of tick patterns in one process-wide table and moves them between its rows and the
 * check boxes. Storing goes through readBoxes, which adds the parity element, and browsing goes
 * through showAsCurrent, which sets currentIndex, Edit1 and the boxes together. Rows are numbered
 * from 1, so a currentIndex of 0 means that no row is current. The commands share this state and
 * return without a change when their condition on it fails.
 */
#include "ui/pairs/pattern_table.h"

#include "output/formats.h"
#include "ui/screen/check_boxes.h"

namespace ham {

PatternTable patternTable;

namespace {

constexpr int kBoxesPerPattern = kBoxesPerSide;
constexpr int kParity = 9;

CheckBox& aBox(const Screen& screen, int element) {
  return *screen.checkBox[boxForElement(PatternSide::A, element)];
}
CheckBox& bBox(const Screen& screen, int element) {
  return *screen.checkBox[boxForElement(PatternSide::B, element)];
}

// parityOf reads the box elements only, so whatever element 9 held before has no influence on the
// new value.
void setParity(PatternRow& row) { row[kParity] = parityOf(row); }

void showIndex(const Screen& screen, std::int32_t index) { screen.edit1->setText(fmtInt5(index)); }

// Both ends need the check: currentIndex is 0 when there is no row, and nextRow can carry it past
// rowCount.
bool currentRowInUse() {
  return patternTable.currentIndex >= 1 && patternTable.currentIndex <= patternTable.rowCount;
}

// Makes row k the current one and shows it in Edit1 and the boxes.
void showAsCurrent(const Screen& screen, std::int32_t k) {
  patternTable.currentIndex = k;
  showIndex(screen, k);
  showRow(screen, k);
}

}  // namespace

std::int32_t parityOf(std::span<const std::int32_t> elements) {
  int ticked = 0;
  for (int i = 1; i <= kBoxesPerPattern; ++i) {
    if (elements[static_cast<std::size_t>(i)] > 0) ++ticked;
  }
  // Three ticked boxes give 3 % 2 = 1, four give 0.
  return ticked % 2;
}

void resetPatternTable() { patternTable = PatternTable{}; }

void readBoxes(const Screen& screen, PatternRow& a, PatternRow& b) {
  for (int i = 1; i <= kBoxesPerPattern; ++i) {
    a[i] = aBox(screen, i).checked() ? 1 : 0;
    b[i] = bBox(screen, i).checked() ? 1 : 0;
  }
  setParity(a);
  setParity(b);
}

void showRow(const Screen& screen, std::int32_t k) {
  const PatternRow& a = patternTable.aRows[k];
  const PatternRow& b = patternTable.bRows[k];
  for (int i = 1; i <= kBoxesPerPattern; ++i) {
    // Only an exact 1 ticks a box here, while UpdateA and UpdateB tick for any value above 0.
    aBox(screen, i).setChecked(a[i] == 1);
    bBox(screen, i).setChecked(b[i] == 1);
  }
}

void UpdateB(const Screen& screen, const PatternRow& b) {
  for (int i = 1; i <= kBoxesPerPattern; ++i) bBox(screen, i).setChecked(b[i] > 0);
}

void UpdateA(const Screen& screen, const PatternRow& a) {
  for (int i = 1; i <= kBoxesPerPattern; ++i) aBox(screen, i).setChecked(a[i] > 0);
}

void addRow(const Screen& screen) {
  if (patternTable.rowCount >= kTableRows) return;
  // The count goes up first because rows start at 1: the first row stored goes to index 1, and the
  // last possible one to kTableRows.
  ++patternTable.rowCount;
  patternTable.currentIndex = patternTable.rowCount;
  showIndex(screen, patternTable.rowCount);
  readBoxes(screen, patternTable.aRows[patternTable.rowCount], patternTable.bRows[patternTable.rowCount]);
}

void updateRow(const Screen& screen) {
  if (!currentRowInUse()) return;
  PatternRow a{};
  PatternRow b{};
  readBoxes(screen, a, b);
  patternTable.aRows[patternTable.currentIndex] = a;
  patternTable.bRows[patternTable.currentIndex] = b;
}

void deleteRow(const Screen& screen) {
  if (!currentRowInUse()) return;
  PatternTable& t = patternTable;
  // Closes the gap from the front, so that no row is overwritten before it is copied. With 5 rows
  // and row 3 current, rows 4 and 5 move to 3 and 4, row 5 is cleared, and the old row 4 is shown
  // as row 3.
  for (std::int32_t k = t.currentIndex + 1; k <= t.rowCount; ++k) {
    t.aRows[k - 1] = t.aRows[k];
    t.bRows[k - 1] = t.bRows[k];
  }
  t.aRows[t.rowCount] = PatternRow{};
  t.bRows[t.rowCount] = PatternRow{};
  --t.rowCount;
  // Matters when the last row was deleted: the row before it becomes current, or 0 when the table
  // is now empty, and then the boxes stay as they are.
  if (t.currentIndex > t.rowCount) t.currentIndex = t.rowCount;
  showIndex(screen, t.currentIndex);
  if (t.currentIndex >= 1) showRow(screen, t.currentIndex);
}

void nextRow(const Screen& screen) {
  if (patternTable.currentIndex < 1 || patternTable.currentIndex + 1 > kTableRows) return;
  showAsCurrent(screen, patternTable.currentIndex + 1);
}

void previousRow(const Screen& screen) {
  if (patternTable.currentIndex < 2) return;
  showAsCurrent(screen, patternTable.currentIndex - 1);
}

void resetTable(const Screen& screen) {
  // The row contents stay in the arrays; addRow overwrites them one by one as the count grows
  // again.
  patternTable.rowCount = 0;
  patternTable.currentIndex = 0;
  engine.matrixLoaded = false;
  showIndex(screen, patternTable.rowCount);
  screen.edit2->setText(fmtReal9_3(0.0));
}

void goToRow(const Screen& screen, std::int32_t k) {
  if (k >= 1 && k <= patternTable.rowCount) showAsCurrent(screen, k);
}

}  // namespace ham
