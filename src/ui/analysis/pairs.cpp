/*
 * Turns the active set and the boxes' patterns into the vectors the analyses feed to the engine,
 * and refuses sets the run lengths do not fit. Patterns count from element 1 throughout, so copies
 * and loops skip element 0.
 */
#include "ui/analysis/pairs.h"

#include <algorithm>
#include <string>

#include "engine/files/patterns.h"
#include "output/errors.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/matrix_fit.h"

namespace ham {
namespace {

// Raises CommandError unless a run of length runLength reads a side of
// sideLength from its file pattern by pattern.
void checkReadable(char name, std::int32_t sideLength, std::int32_t runLength) {
  if (runLengthFitsSide(runLength, sideLength)) return;
  throw CommandError(std::string("the ") + name + " patterns have " + std::to_string(sideLength) +
                     " elements, which a run with " + name + " Len " + std::to_string(runLength) +
                     " does not read pattern by pattern");
}

}  // namespace

PairList analysisPairs(const PatternSet& set, std::int32_t aLen, std::int32_t bLen) {
  if (set.pairs.empty()) throw CommandError("there are no pairs to analyse");
  // Both sides are checked before any copying, since the copies below take their counts from the
  // run lengths, not from the patterns.
  checkReadable('A', set.a.length, aLen);
  checkReadable('B', set.b.length, bLen);
  PairList pairs(set.pairs.size());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    std::copy_n(set.pairs[k].a.begin() + 1, aLen, pairs[k].a.begin() + 1);
    std::copy_n(set.pairs[k].b.begin() + 1, bLen, pairs[k].b.begin() + 1);
  }
  return pairs;
}

void requireTrainedMatrix() {
  // Comes first so that an untrained engine, whose A Len is 0, gets the message to Solve and not
  // one about lengths.
  if (!matrixTrained()) throw CommandError(kNothingTrained);
  requireMatrixFitsActiveSet();
}

PairList trainedPairs() {
  requireTrainedMatrix();
  return analysisPairs(activePatternSet(), engine.aLen, engine.bLen);
}

std::string vectorDigits(const Vector& v, std::int32_t n) {
  std::string digits;
  // Zero counts as off: values 0.5, 0 and -0.5 give "100".
  for (std::int32_t i = 1; i <= n; ++i) digits += v[i] > 0 ? '1' : '0';
  return digits;
}

Vector scaledPattern(std::span<const std::int32_t> pattern) {
  // Starts at zero, so elements beyond the pattern's end read as 0. The pattern must not be longer
  // than a Vector.
  Vector v{};
  for (std::size_t i = 1; i < pattern.size(); ++i) v[i] = scaledPatternValue(pattern[i]);
  return v;
}

}  // namespace ham
