// One associative memory for Python: the engine's values of its own, its
// parameters, and the pairs it last trained, with the engine's operations
// over them. Every operation holds an engine lease for its whole length, so
// calls on any memories run one at a time and never see each other's values.
// Inputs are checked by the bindings; patterns here hold 0 and 1.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/bidirectional_recall.h"
#include "engine/analysis/capacity.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"
#include "engine/state/run_observer.h"
#include "python/engine_lease.h"

namespace hampa {

// A training as Solve's run ends it, with its series: one summary a finished
// presentation.
struct Training {
  ham::TrainingOutcome outcome;
  std::vector<ham::PresentationSummary> curve;
};

// Rows of patterns of one length, each element 0 or 1, row after row.
struct PatternRows {
  std::int32_t length = 0;
  std::vector<std::int32_t> values;  // rows x length
  std::size_t rows() const { return length == 0 ? 0 : values.size() / static_cast<std::size_t>(length); }
};

class Memory {
 public:
  // A memory of setup's values (run mode 2, Solve's PFM: of the modes that
  // learn first the one that writes least; a quiet run writes nothing in
  // any) with a cleared matrix. Takes an engine lease.
  explicit Memory(ham::RunSetup setup);

  const ham::RunSetup& setup() const { return setup_; }

  // Trains pairs (A and B rows of equal count, the memory's lengths) as Solve
  // with this setup trains them, from a cleared matrix.
  // Keeps the pairs for noise. Asks progress after every presentation (may
  // be null); raises FloatError where Solve's run faults and AnalysisStopped
  // on a stop, the matrix then as the last finished presentation left it.
  Training train(const PatternRows& a, const PatternRows& b, ham::AnalysisProgress* progress);

  // Predict for each row of a (unscaled, as the window's boxes): the recalled
  // B rows as 0 and 1. Like Predict, each recall leaves the transfer option
  // at 1. Raises FloatError as the kernels do.
  PatternRows recall(const PatternRows& a);

  // Each row of b (scaled by unity, as the pattern files are) recalled to
  // the A side and thresholded, as the window's Recall A from B.
  PatternRows recallB(const PatternRows& b);

  // Each row of a (scaled by unity) settled between the two sides.
  std::vector<ham::SettleOutcome> settle(const PatternRows& a);

  // The noise table of the pairs last trained (none: CommandError).
  std::vector<ham::NoiseRow> noise(const ham::NoiseRequest& request, ham::AnalysisProgress* progress);

  // The capacity table for this memory's setup; leaves the memory as it was.
  std::vector<ham::CapacityRow> capacity(const ham::CapacityRequest& request, ham::AnalysisProgress* progress);

  // The matrix cells (r, c), r = 1..aLen, c = 1..bLen, row by row through
  // cellIndex (so with bLen above aLen some cells share storage).
  std::vector<std::int32_t> weights();
  // Writes the cells in the same order (a later cell over an earlier one that
  // shares its storage) and marks the matrix loaded, as Load Matrix does.
  void setWeights(const std::vector<std::int32_t>& cells);

 private:
  ham::RunSetup setup_;
  EngineSlot slot_;
  ham::PairList trained_;
};

// Rows a and b as the engine's pairs.
ham::PairList pairsOf(const PatternRows& a, const PatternRows& b);

}  // namespace hampa
