// Recall A from B: the window's B boxes recalled through the trained matrix
// to the A side, as the Analysis menu and the runner's "recallb" ask for it.
#pragma once

#include "ui/pairs/pattern_table.h"
#include "ui/screen/controls.h"

namespace ham {

// The B boxes' pattern (eight elements and its parity, scaled by unity as the
// pattern files are) recalled through the trained matrix to the A side
// (recallThresholded, BToA) and shown in the A boxes as Predict shows B.
// Returns the A pattern recalled. Changes nothing in `engine`; raises
// FloatError as the kernels do.
PatternRow recallAFromB(const Screen& screen);

}  // namespace ham
