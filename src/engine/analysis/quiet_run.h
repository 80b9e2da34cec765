// The quiet run of the analyses: a training run with the same arithmetic and
// the same faults as Solve's, but with its pairs taken from memory, its
// parameters from a RunSetup, and all output discarded (no results file, no
// log line, no R2 field or progress bar), so no text is built at all.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/progress.h"
#include "engine/files/setup.h"
#include "engine/state/engine_record.h"

namespace ham {

// A pair as the pattern files hold it: the values of A elements 1..aLen and B
// elements 1..bLen before the reader scales them by unity (the window writes
// 0 and 1); every other element 0.
struct PairValues {
  Vector a{};
  Vector b{};
};
using PairList = std::vector<PairValues>;

// What a quiet run ends with.
struct TrainingOutcome {
  bool converged = false;          // the last presentation recalled every pair
  std::int32_t presentations = 0;  // presentations made
  double r2 = 0.0;                 // R2 of the last presentation, 0 when none
  std::int64_t bitErrors = 0;      // wrong B elements over the last presentation
};

// The values of pairs scaled as the pattern reader scales them, with the
// unity that `engine` holds.
PairList scaledPairs(const PairList& pairs);

// Trains matW on pairs as Solve would with a setup file of setup's values
// and pattern files of these pairs, starting from `engine` as it stands: the
// parameters stored, matW prepared, the initial learning (unless run mode 1
// or MAX Presentations 0; with no pairs it learns the terminator pair, as
// the files give it), then presentations until one recalls every pair or MAX
// Presentations is reached. Leaves the matrices, netB, outB, the parameters
// and the run's counters and flags in `engine` as that run would (vecA and
// vecB, where that run reads its pairs, are not used; SavedEngine puts all
// back). Asks progress after every presentation, with that presentation's
// correctCount, r2Value and presentationBitErrors in `engine`. Raises FloatError
// where Solve's run faults (no pairs: the R2 of the first presentation;
// MAX Presentations 0: the last progress step), AnalysisStopped on a stop.
TrainingOutcome quietTraining(const RunSetup& setup, const PairList& pairs, AnalysisProgress* progress);

}  // namespace ham
