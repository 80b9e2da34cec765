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

// The corrections of a run's loop, which correct over and over with one
// matSum: a correction that the fast path covers changes only the weights,
// without writing its increment into matSum each time, and when this ends,
// normally or through an exception, matSum gets the increment of the last
// correction made, so that every cell ends as it would have without it.
class DeferredIncrements {
 public:
  DeferredIncrements() = default;
  ~DeferredIncrements();
  DeferredIncrements(const DeferredIncrements&) = delete;
  DeferredIncrements& operator=(const DeferredIncrements&) = delete;

  // correctWeights, with matSum's write deferred where the fast path takes
  // the correction. Raises FloatError as correctWeights does.
  void correct(Matrix& w, const Vector& a, const Vector& error, std::int32_t aLen, std::int32_t bLen);

 private:
  bool owed_ = false;  // matSum still lacks the increment of a_ and error_
  Vector a_{};
  Vector error_{};
  std::int32_t aLen_ = 0;
  std::int32_t bLen_ = 0;
  double factor_ = 0.0;
};

// Presents the pair (a, target) to w: recalls into netB, transfers (option 2)
// or thresholds into outB (option 1), compares, writes the bit-error line and
// "B CAL" texts as the run mode asks, corrects w when any element is wrong
// (through deferred when given), ends the log's pending line and reports w
// (header to the results file, rows to the log). True when every element
// matched. Raises FloatError or IoError where the kernels or the results file
// fail, leaving what was written.
bool presentPair(const Vector& a, const Vector& target, std::int32_t aLen, std::int32_t bLen,
                 Matrix& w, DeferredIncrements* deferred = nullptr);

// Adds to w the outer product of a and error scaled by beta, built in matSum.
// Raises FloatError as learnIncrement does.
void correctWeights(Matrix& w, const Vector& a, const Vector& error, std::int32_t aLen,
                    std::int32_t bLen);

// Transfer function 2 of net value n with the current unity: the gain
// g = 1 / (1 - e) with e = exp(-n / unity) inside (-15, 15) in units of unity,
// fixed terms outside, and the result round(unity x g) kept to 32 bits.
// Raises FloatError when unity is 0.
TransferredValue transferElement(std::int32_t n);

}  // namespace ham
