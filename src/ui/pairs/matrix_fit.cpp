/*
 * Compares the lengths of the matrix in the engine with the shapes of the active pairs and throws
 * when a run would not read the pattern files one pattern at a time.
 */
#include "ui/pairs/matrix_fit.h"

#include "engine/files/number_reader.h"
#include "engine/state/engine_record.h"
#include "output/errors.h"
#include "ui/pairs/active_set.h"

namespace ham {

bool runLengthFitsSide(std::int32_t runLength, std::int32_t sideLength) {
  // A side of 35 elements takes 3 lines of 16 values, so run lengths 33 to 35 fit. With 32 the run
  // would read only 2 lines a pattern and take the third for the start of the next one.
  return runLength >= 1 && runLength <= sideLength && linesForValues(runLength) == linesForValues(sideLength);
}

bool lengthsFitShapes(std::int32_t aLen, std::int32_t bLen, const PatternShape& a, const PatternShape& b) {
  return runLengthFitsSide(aLen, a.length) && runLengthFitsSide(bLen, b.length);
}

void requireMatrixFitsActiveSet() {
  if (engine.aLen == 0) return;
  const PatternShape a = activeSet().a();
  const PatternShape b = activeSet().b();
  if (lengthsFitShapes(engine.aLen, engine.bLen, a, b)) return;
  throw CommandError("The matrix is for A Len " + std::to_string(engine.aLen) + " and B Len " +
                     std::to_string(engine.bLen) + ", but the pairs in use have A " + std::to_string(a.length) +
                     " and B " + std::to_string(b.length) +
                     " elements. Solve with these pairs, or load a matrix made for them, first");
}

}  // namespace ham
