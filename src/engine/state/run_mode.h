// What a run mode (1 RWM, 2 PFM, 3 STL, 4 IRN; the setup file's first value)
// means for a training run. Any other value writes a step as 2 does, but
// ends its line. A quiet run (output discarded, output/discard.h) writes
// nothing in any mode: there every predicate about writing is false.
#pragma once

#include <cstdint>

#include "output/discard.h"

namespace ham {

// Mode 1 starts from the setup file's W section instead of initial learning.
inline bool startsFromSetupMatrix(std::int32_t mode) { return mode == 1; }

// Modes 1, 3 and 4 number each presentation step (PS #, TS #) and write its
// bit-error line to the results file.
inline bool writesStepLines(std::int32_t mode) {
  return !outputDiscarded() && (mode == 1 || mode == 3 || mode == 4);
}

// Modes 1 and 4 show each step's vectors: the pair and the recalled B.
inline bool writesStepVectors(std::int32_t mode) { return !outputDiscarded() && (mode == 1 || mode == 4); }

// Mode 4 closes each step's entries with one more blank.
inline bool writesStepBlank(std::int32_t mode) { return !outputDiscarded() && mode == 4; }

// Every mode but 2 ends a step's line in both channels.
inline bool endsStepLine(std::int32_t mode) { return !outputDiscarded() && mode != 2; }

}  // namespace ham
