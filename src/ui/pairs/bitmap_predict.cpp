/*
 * Checks that the matrix suits the active set and the pattern's length, then leaves the recall to
 * predictVector.
 */
#include "ui/pairs/bitmap_predict.h"

#include <string>

#include "engine/recall/prediction.h"
#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "ui/pairs/matrix_fit.h"

namespace ham {

void recallPattern(const PatternElements& a, std::int32_t length, PatternElements& b) {
  requireMatrixFitsActiveSet();
  // Tested before predictVector, so a mismatch leaves b untouched.
  if (length != engine.aLen) {
    throw CommandError("The pattern has " + std::to_string(length) + " elements, but the matrix is for A Len " +
                       std::to_string(engine.aLen) + ". Solve with this set first");
  }
  predictVector(a, b);
}

}  // namespace ham
