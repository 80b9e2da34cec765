// One presentation of an A/B pair to the weight matrix: recall, transfer
// (option 2), threshold (option 1), comparison, reports and, on a mismatch,
// the correction of the matrix in place. Reads its parameters from `engine`
// and writes netB, outB, matSum, prevBec and berSum there; opens no file.
#pragma once

#include <cstdint>

#include "engine/state/engine_record.h"

namespace ham {

// The transferred value of one recalled net value and the gain g it was made
// from.
struct TransferredValue {
  std::int32_t value;
  double gain;
};

// Presents the pair (a, target) to w: recalls into netB, transfers (option 2)
// or thresholds into outB (option 1), compares, writes the bit-error line and
// "B CAL" texts as the run mode asks, corrects w when any element is wrong,
// ends the log's pending line and reports w (header to the results file, rows
// to the log). True when every element matched. Raises FloatError or IoError
// where the kernels or the results file fail, leaving what was written.
bool presentPair(const Vector& a, const Vector& target, std::int32_t aLen, std::int32_t bLen,
                 Matrix& w);

// Adds to w the outer product of a and error scaled by beta, built in matSum
// (see DeferredIncrements). Raises FloatError as learnIncrement does.
void correctWeights(Matrix& w, const Vector& a, const Vector& error, std::int32_t aLen,
                    std::int32_t bLen);

// While one lives, the corrections that the fast path covers change only the
// weights, without writing their increment into matSum each time; when it
// ends, normally or through an exception, matSum gets the increment of the
// last correction made, so that every cell ends as it would without it. For
// the loops of a run, which correct over and over with one matSum. Nested,
// only the outermost one acts.
class DeferredIncrements {
 public:
  DeferredIncrements();
  ~DeferredIncrements();
  DeferredIncrements(const DeferredIncrements&) = delete;
  DeferredIncrements& operator=(const DeferredIncrements&) = delete;

 private:
  bool outermost_;
};

// Transfer function 2 of net value n with the current unity: the gain
// g = 1 / (1 - e) with e = exp(-n / unity) inside (-15, 15) in units of unity,
// fixed terms outside, and the result round(unity x g) kept to 32 bits.
// Raises FloatError when unity is 0.
TransferredValue transferElement(std::int32_t n);

}  // namespace ham
