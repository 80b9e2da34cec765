// Capacity: how many random pairs the matrix can learn with a given setup.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"
#include "engine/files/setup.h"

namespace ham {

struct CapacityRequest {
  std::int32_t maxPairs = 0;  // the last point is the largest multiple of step up to this
  std::int32_t step = 1;      // at least 1
  double density = 0.5;       // the share of ones in the random patterns
  std::uint64_t seed = 1;
};

struct CapacityRow {
  std::int32_t pairs = 0;
  TrainingOutcome training;
  double exactShare = 0.0;  // pairs recalled exactly after the training
};

// count random pairs with A Len aLen and B Len bLen: each element 1 with
// probability density, else 0, from a stream seeded with seed, pair after
// pair; so the first P pairs of a longer set are the set of P pairs.
PairList randomPairs(std::int32_t count, std::int32_t aLen, std::int32_t bLen, double density, std::uint64_t seed);

// For P = step, 2 x step, ... up to request.maxPairs: the first P random pairs
// of the setup's lengths trained in a quiet run with setup (quietTraining,
// each starting from `engine` as it stands when this is called), and the
// share of them that their A pattern then recalls exactly. Leaves `engine` as
// it found it. Asks progress after every presentation; raises FloatError
// where a run faults and AnalysisStopped on a stop.
std::vector<CapacityRow> capacityTable(const RunSetup& setup, const CapacityRequest& request,
                                       AnalysisProgress* progress);

}  // namespace ham
