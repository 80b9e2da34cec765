// Predict for a pattern of a bitmap set: the B pattern the weight matrix
// recalls for an A pattern of A Len elements.
#pragma once

#include <cstdint>

#include "ui/pairs/pattern_set.h"

namespace ham {

// Recalls into b (elements 1..B Len, the rest 0) the B pattern for elements
// 1..length of a, logging input and result as Predict does. Raises
// CommandError when length is not the engine's A Len (the matrix was trained
// for patterns of another length), or FloatError like predict.
void recallPattern(const PatternElements& a, std::int32_t length, PatternElements& b);

}  // namespace ham
