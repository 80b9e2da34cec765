// Recall both ways through the weight matrix: A to B as Predict recalls, B
// to A through the same cells read the other way, and the settling of a pair
// that goes back and forth until it stops changing. Everything reads matW,
// aLen, bLen, unity, transferOption and limit from `engine` and changes
// nothing there.
#pragma once

#include <cstdint>

#include "engine/state/engine_record.h"

namespace ham {

enum class RecallDirection { AToB, BToA };

// Recalls out[1..aLen] from b[1..bLen] through w. Option 1 sums, for each A
// index a, the cells (a, b) of the non-zero elements of b; option 2 sums cell
// (b, a) times b[b] / unity, rounding after every term: for every pair of
// indices the cell that the A-to-B recall of that option reads. Arithmetic
// and faults as recall's (option 2 faults with unity 0).
void recallReverse(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& b, Vector& out);

// The length of the side a recall in direction starts from, and of the side
// it gives.
std::int32_t sourceLength(RecallDirection direction);
std::int32_t resultLength(RecallDirection direction);

// Recalls the other side of from through matW in direction and thresholds it
// with thresholdVector: each element becomes unity or 0. out's elements past
// the result's length are 0. Raises FloatError as the kernels do.
void recallThresholded(RecallDirection direction, const Vector& from, Vector& out);

inline constexpr std::int32_t kMaxSettleRounds = 50;

struct SettleOutcome {
  std::int32_t rounds = 0;  // rounds made, at most kMaxSettleRounds
  bool settled = false;     // the last round changed nothing
  Vector a{};               // the pair after the last round
  Vector b{};
};

// Settles a pair from the A pattern a (values as the engine uses them, 0 or
// unity): each round recalls B from A and then A from that B; it stops after
// the round whose A equals the A it started from (the pair no longer
// changes), or after kMaxSettleRounds rounds. Raises FloatError as the
// kernels do.
SettleOutcome settle(const Vector& a);

}  // namespace ham
