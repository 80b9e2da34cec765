// Recall A from B: a B pattern recalled through the trained matrix to the A
// side, as the Analysis menu and the runner's "recallb" ask for it; from the
// window's B boxes for the classic table, from a bitmap set's B pattern
// otherwise.
#pragma once

#include <cstdint>

#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_table.h"
#include "ui/screen/controls.h"

namespace ham {

// The B pattern the window shows (the B boxes' eight elements and their
// parity on the classic table, the current pair's on a bitmap set:
// ActiveSet::shownPair) recalled as recallAFromPattern recalls it, and on
// the classic table shown in the A boxes as Predict shows B. Returns the A
// pattern recalled. Changes nothing in `engine`. Raises CommandError as
// recallAFromPattern does (the boxes then stay as they are) and when a
// bitmap set has no current pair.
PatternElements recallAFromB(const Screen& screen);

// Elements 1..length of b (0 or 1, scaled by unity as the pattern files are)
// recalled through the trained matrix to the A side (recallThresholded, BToA,
// with the option the matrix was trained with): returns the A pattern
// recalled, elements 1..A Len as 0 or 1. Raises CommandError when nothing
// has been trained or length is not the matrix's B Len, FloatError as the
// kernels do.
PatternElements recallAFromPattern(const PatternElements& b, std::int32_t length);

}  // namespace ham
