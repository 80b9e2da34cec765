/*
 * Recalls a B vector through the weight matrix, thresholds it in place and logs both input and
 * result; the fixed-size form copies its values into full vectors and delegates.
 */
#include "engine/recall/prediction.h"

#include "engine/math/kernels.h"
#include "engine/state/engine_record.h"
#include "engine/training/reports.h"
#include "output/log_channel.h"

namespace ham {

void predictVector(const Vector& input, Vector& output) {
  // Clears the elements past bLen too, so input must be another vector.
  output = Vector{};
  memoLine("=== INPUT ===");
  memoAppend(" INPUT ");
  logVector(input, engine.aLen);
  memoLine();
  recall(engine.matW, engine.aLen, engine.bLen, input, output);
  // Must follow recall, which picks its formula by this option.
  engine.transferOption = 1;
  thresholdVector(output, output, engine.bLen);
  memoAppend(" RESULT ");
  logVector(output, engine.bLen);
  memoLine(" ");
}

void predict(const std::array<std::int32_t, 10>& aRow, std::array<std::int32_t, 10>& bResult) {
  // Elements past the nine given values stay 0, whatever A Len is.
  Vector input{};
  Vector output{};
  for (int i = 1; i <= 9; ++i) input[i] = aRow[i];
  predictVector(input, output);
  for (int i = 1; i <= 8; ++i) bResult[i] = output[i];
}

}  // namespace ham
