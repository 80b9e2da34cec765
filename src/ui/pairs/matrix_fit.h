// Whether a weight matrix belongs to a set of pairs: a matrix of A Len x B
// Len fits a set when a run of that set's pattern files with those lengths
// reads them pattern by pattern (so the classic set fits the lengths up to
// 9 that its setup may give, and a bitmap set its own lengths).
#pragma once

#include <cstdint>
#include <string>

#include "ui/pairs/pattern_set.h"

namespace ham {

// True when a run of length runLength reads a side of sideLength elements
// pattern by pattern: 1 <= runLength <= sideLength, on as many file lines.
bool runLengthFitsSide(std::int32_t runLength, std::int32_t sideLength);

// True when both lengths fit their sides of a set shaped a and b.
bool lengthsFitShapes(std::int32_t aLen, std::int32_t bLen, const PatternShape& a, const PatternShape& b);

// Raises CommandError naming both shapes when the engine holds a trained or
// loaded matrix (A Len not 0) whose lengths do not fit the active set;
// nothing without a matrix.
void requireMatrixFitsActiveSet();

}  // namespace ham
