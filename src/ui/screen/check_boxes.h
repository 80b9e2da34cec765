// Which of the window's sixteen check boxes carries which pattern element.
// CheckBox1..8 carry A elements 1..8 and CheckBox9..16 B elements 1..8, but
// the B boxes are captioned B1, B2, B8, B3..B7 and stand on the window in the
// order of their captions, so the box captioned "B8" (CheckBox11) carries B
// element 3 and stands last. Everything that maps boxes to elements,
// captions or places goes through here.
#pragma once

#include <string_view>

namespace ham {

enum class PatternSide { A, B };

inline constexpr int kBoxesPerSide = 8;
inline constexpr int kCheckBoxCount = 2 * kBoxesPerSide;

// The check box (1..16) that carries element (1..8) of side.
int boxForElement(PatternSide side, int element);

// The caption of check box n (1..16), "" for any other n.
std::string_view checkBoxCaption(int n);

// The check box with that caption, 0 when no box has it.
int boxWithCaption(std::string_view caption);

// The side of check box n (1..16).
PatternSide sideOfBox(int n);

// Where check box n (1..16) stands in its column, 0 at the top to 7 at the
// bottom (the digit of its caption, less one).
int rowOfBox(int n);

// The check box that stands in row (0..7) of side's column.
int boxInRow(PatternSide side, int row);

}  // namespace ham
