// The table of example pairs behind the main window's sixteen check boxes,
// and the six commands that edit and browse it.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "ui/screen/controls.h"

namespace ham {

// Nine elements, numbered 1..9 (index 0 unused): eight 0/1 elements and the
// parity of the ticked ones.
using PatternRow = std::array<std::int32_t, 10>;

inline constexpr int kTableRows = 256;

struct PatternTable {
  // Rows 1..256 (index 0 unused); A row k and B row k form pair k.
  std::array<PatternRow, kTableRows + 1> aRows{};
  std::array<PatternRow, kTableRows + 1> bRows{};
  std::int32_t rowCount = 0;      // rows 1..rowCount are in use
  std::int32_t currentIndex = 0;  // the row last shown or stored; 0 for none
  bool operator==(const PatternTable&) const = default;
};

// The process-wide pattern table; all zero at program start.
extern PatternTable patternTable;

// The parity of a pattern's elements 1..8 (numbered as in PatternRow): the
// number of them above 0, modulo 2.
std::int32_t parityOf(std::span<const std::int32_t> elements);

// Returns the table to its start-up zero (for tests and a fresh start).
void resetPatternTable();

// Reads the sixteen boxes into a and b (element i from the box that carries
// it), 1 when ticked; element 9 of each is its parity.
void readBoxes(const Screen& screen, PatternRow& a, PatternRow& b);

// Shows pair k (1..256) in the sixteen boxes: a box is ticked exactly when
// its element equals 1.
void showRow(const Screen& screen, std::int32_t k);

// Shows a B pattern that did not come from the table: B box i is ticked when
// value i is above 0. Value 9 and the A boxes are left alone.
void UpdateB(const Screen& screen, const PatternRow& b);

// The same for an A pattern: A box i is ticked when value i is above 0.
void UpdateA(const Screen& screen, const PatternRow& a);

// The table commands. Each does nothing at all when its condition fails.
void addRow(const Screen& screen);       // stores the boxes as a new last row
void updateRow(const Screen& screen);    // stores the boxes over the current row
void deleteRow(const Screen& screen);    // removes the current row
void nextRow(const Screen& screen);      // shows the row after the current one
void previousRow(const Screen& screen);  // shows the row before the current one
void resetTable(const Screen& screen);   // forgets the rows in use (keeps them stored)

// Makes row k (1..rowCount) the current row and shows it, as Next and
// Previous show a row; does nothing for any other k.
void goToRow(const Screen& screen, std::int32_t k);

}  // namespace ham
