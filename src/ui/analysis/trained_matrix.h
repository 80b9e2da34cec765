// The window's analysis commands on the trained matrix, without a toolkit:
// recall from the B boxes to the A side, the settling of the A boxes'
// pattern, and the pairs that the noise table tests.
#pragma once

#include "engine/recall/bidirectional.h"
#include "engine/training/quiet_run.h"
#include "ui/pairs/pattern_table.h"
#include "ui/window/screen.h"

namespace ham {

// Recall A from B: the B boxes' pattern (eight elements and its parity,
// scaled by unity as the pattern files are) recalled through the trained
// matrix to the A side (recallThresholded, BToA) and shown in the A boxes as
// Predict shows B. Returns the A pattern recalled. Changes nothing in
// `engine`; raises FloatError as the kernels do.
PatternRow recallAFromB(const Screen& screen);

// The A boxes' pattern (eight elements and its parity, scaled by unity)
// settled between the two sides (settle). Raises CommandError when nothing
// has been trained (A Len 0), FloatError as the kernels do.
SettleOutcome settleFromA(const Screen& screen);

// The active set's pairs as the trained matrix's lengths read them
// (analysisPairs with aLen and bLen of `engine`). Raises CommandError when
// nothing has been trained (A Len 0) or as analysisPairs does.
PairList trainedPairs();

}  // namespace ham
