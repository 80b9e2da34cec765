// Prediction: the B pattern the weight matrix recalls for an A pattern.
#pragma once

#include <array>
#include <cstdint>

#include "engine/state/engine_record.h"

namespace ham {

// Recalls the B pattern for the nine values of aRow (elements 1..9, used
// unscaled) and writes the first eight recalled values into bResult[1..8];
// logs its input and result. Sets the transfer option to 1 afterwards. Raises
// FloatError on a floating-point fault of the kernels.
void predict(const std::array<std::int32_t, 10>& aRow, std::array<std::int32_t, 10>& bResult);

// Recalls the B pattern for input (elements 1..A Len, used unscaled) into
// output (elements 1..B Len, the rest 0), logging both as predict does. Sets
// the transfer option to 1 afterwards. Raises FloatError like predict.
void predictVector(const Vector& input, Vector& output);

}  // namespace ham
