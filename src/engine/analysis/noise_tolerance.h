// Noise tolerance of the trained matrix: every stored pair recalled from its
// source pattern with k of its elements flipped, for k = 0..K, in either
// direction.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/bidirectional_recall.h"
#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"

namespace ham {

// Up to this many recalls for one k, every combination of k flips of every
// pair is tried; above it, a random sample.
inline constexpr std::int64_t kExhaustiveRecalls = 1000000;

struct NoiseRequest {
  RecallDirection direction = RecallDirection::AToB;
  std::int32_t maxFlips = 0;      // K
  std::int64_t samples = 10000;   // recalls per k where a sample is drawn
  std::uint64_t seed = 1;
};

struct NoiseRow {
  std::int32_t flips = 0;       // k
  std::int64_t recalls = 0;     // recalls made for this k
  std::int64_t exact = 0;       // recalls that gave the stored pattern exactly
  double meanBitErrors = 0.0;   // wrong elements per recall
  bool sampled = false;         // a random sample, not every combination
  // exact / recalls, 0 without recalls.
  double exactShare() const;
};

// The number of ways to choose k of n (0 <= k <= n), or cap + 1 when it is
// larger than cap.
std::int64_t combinations(std::int32_t n, std::int32_t k, std::int64_t cap);

// For k = 0..min(K, source length): every pair's source pattern (A for AToB,
// B for BToA; values as the pattern files hold them, scaled by engine.unity
// here) with k elements flipped (0 becomes unity, anything else 0) is
// recalled and thresholded through matW (recallThresholded) and compared
// with the pair's other pattern. Every combination of k elements when pairs x
// C(n, k) is at most kExhaustiveRecalls, otherwise request.samples recalls,
// each of a random pair and k random elements from a stream seeded with
// request.seed and k. Changes nothing in `engine`. Asks progress as it goes;
// raises FloatError as the kernels do and AnalysisStopped on a stop.
std::vector<NoiseRow> noiseTable(const PairList& pairs, const NoiseRequest& request, AnalysisProgress* progress);

// How many of pairs their A pattern recalls exactly through matW (the row for
// k = 0 of the A-to-B table). Raises FloatError as the kernels do.
std::int64_t exactRecalls(const PairList& pairs);

}  // namespace ham
