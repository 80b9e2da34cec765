// The pairs an analysis works on: the active pattern set as the engine would
// read it from the pattern files that Solve writes.
#pragma once

#include <cstdint>

#include "engine/training/quiet_run.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

// The pairs of set as pattern files of set give them to a run with A Len aLen
// and B Len bLen: elements 1..aLen of each A pattern and 1..bLen of each B
// pattern. Raises CommandError when the set has no pairs, or when a side
// would not be read pattern by pattern: a run length above the side's length,
// or one that spreads the pattern over fewer lines of the file than the
// side's (the files hold at most 16 values a line).
PairList analysisPairs(const PatternSet& set, std::int32_t aLen, std::int32_t bLen);

}  // namespace ham
