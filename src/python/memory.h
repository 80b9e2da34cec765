// One associative memory for Python: the engine's values of its own, its
// parameters, and how its matrix came to be (the pairs it was trained on and
// that training's outcome), with the engine's operations over them. Every
// operation holds an engine lease for its whole length, so calls on any
// memories run one at a time and never see each other's values.
// Inputs are checked by the bindings; patterns here hold 0 and 1.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/bidirectional_recall.h"
#include "engine/analysis/capacity.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"
#include "engine/analysis/recall_trace.h"
#include "engine/state/run_observer.h"
#include "python/engine_lease.h"
#include "python/pattern_rows.h"
#include "ui/memory/memory_file.h"
#include "ui/window/matrix_file.h"

namespace hampa {

// A training as Solve's run ends it, with its series: one summary a finished
// presentation.
struct Training {
  ham::TrainingOutcome outcome;
  std::vector<ham::PresentationSummary> curve;
  bool stopped = false;  // ended by a stop, after the last presentation of curve
};

// The transfer option of a recall or an analysis: the caller's choice, or
// none for the memory's own rule.
using OptionChoice = std::optional<std::int32_t>;

// A recall traced through the memory: its rounds (round 0 first) with their
// energies and changed elements, and the verdict on the last round.
struct Trace {
  PatternRows a;  // a_r as 0 and 1, one row a round
  PatternRows b;
  std::vector<std::int64_t> energies;  // E(a_r, b_r)
  std::vector<std::int32_t> aFlips;    // elements of a_r unlike a_(r-1); 0 in round 0
  std::vector<std::int32_t> bFlips;
  ham::TraceVerdict verdict;
};

class Memory {
 public:
  // A memory of setup's values (run mode 2, Solve's PFM: of the modes that
  // learn first the one that writes least; a quiet run writes nothing in
  // any) with a cleared matrix, trained with setup's option as far as the
  // analyses know, and no origin. Takes an engine lease.
  explicit Memory(ham::RunSetup setup);

  // The memory of a memory file's record, installed as Load Matrix installs
  // it (installMemory): the record's OPTION is the option of the next
  // recall, and the memory trains with the record's trained option; MAX
  // Presentations, which a record does not hold, is maxPresentations. Takes
  // an engine lease.
  Memory(const ham::MemoryRecord& record, std::int32_t maxPresentations);

  const ham::RunSetup& setup() const { return setup_; }

  // Trains the pairs of set (sides of the memory's lengths) as Solve with
  // this setup trains them, from a cleared matrix; with keepWeights, from the
  // matrix as it stands, without the initial learning (as run mode 1 does
  // from a loaded matrix). Notes set and the outcome as the matrix's origin
  // (also after a fault or a stop). Asks progress after every presentation
  // (may be null); a stop ends the training after the last finished
  // presentation (stopped, the outcome that presentation's). Raises
  // FloatError where Solve's run faults.
  Training train(const ham::PatternSet& set, bool keepWeights, ham::AnalysisProgress* progress);

  // Predict for each row of a (unscaled, as the window's boxes): the recalled
  // B rows as 0 and 1. With no option chosen, each recall leaves the
  // transfer option at 1, as Predict does (after a training with option 2
  // only the first recall uses 2); a chosen option is used for every row and
  // leaves the next recall's option as it was. Raises FloatError as the
  // kernels do.
  PatternRows recall(const PatternRows& a, OptionChoice option);

  // The analyses below recall with the option chosen, or with none chosen
  // the option the matrix was trained with, as the runner's analyses do;
  // they leave the next recall's option as it was.

  // Each row of b (scaled by unity, as the pattern files are) recalled to
  // the A side and thresholded, as the window's Recall A from B.
  PatternRows recallB(const PatternRows& b, OptionChoice option);

  // Each row of a (scaled by unity) settled between the two sides.
  std::vector<ham::SettleOutcome> settle(const PatternRows& a, OptionChoice option);

  // The noise table of the pairs the memory holds (none: CommandError).
  std::vector<ham::NoiseRow> noise(const ham::NoiseRequest& request, OptionChoice option,
                                   ham::AnalysisProgress* progress);

  // Traces a recall from the single row of a (scaled by unity) (traceRecall,
  // at most rounds rounds) and judges its last round among the pairs the
  // memory holds (traceVerdict). Raises CommandError when it holds none,
  // FloatError as the kernels do.
  Trace trace(const PatternRows& a, std::int32_t rounds, OptionChoice option);

  // The energy E(a, b) of row k of a with row k of b (both scaled by unity),
  // one a row; a and b hold as many rows.
  std::vector<std::int64_t> energies(const PatternRows& a, const PatternRows& b);

  // The basins of attraction of the pairs the memory holds
  // (basinsOfAttraction). Raises CommandError when it holds none, FloatError
  // as the kernels do and AnalysisStopped on a stop.
  ham::Basins basins(const ham::BasinRequest& request, OptionChoice option, ham::AnalysisProgress* progress);

  // The capacity table for this memory's setup, trained with the option
  // chosen (none: the setup's); leaves the memory as it was.
  std::vector<ham::CapacityRow> capacity(const ham::CapacityRequest& request, OptionChoice option,
                                         ham::AnalysisProgress* progress);

  // The matrix cells (r, c), r = 1..aLen, c = 1..bLen, row by row through
  // cellIndex (so with bLen above aLen some cells share storage).
  std::vector<std::int32_t> weights();
  // Writes the cells in the same order (a later cell over an earlier one that
  // shares its storage) and marks the matrix loaded, as Load Matrix does.
  void setWeights(const std::vector<std::int32_t>& cells);

  // Writes the cells of a classic matrix file through cellIndex with this
  // memory's A Len over the matrix and marks it loaded, as Load Matrix does
  // after a run.
  void loadMatrixCells(const ham::MatrixFileCells& cells);

  // Makes the pairs of set the memory's, for noise, with no outcome of a
  // training. set's sides have the memory's lengths.
  void setPairs(const ham::PatternSet& set);

  // How the matrix came to be: the last training's outcome and pairs, or
  // the program and time of the memory file it was last saved to.
  ham::MatrixOrigin origin();

  // The memory as its memory file holds it (currentMemory).
  ham::MemoryRecord record();

  // Writes the memory file to path, saved by this program now, and notes the
  // program and time in the origin. Returns the failure ("PATH: cannot write
  // (REASON)") with nothing changed when it cannot.
  ham::Status save(const std::string& path);

 private:
  ham::RunSetup setup_;
  EngineSlot slot_;
};

}  // namespace hampa
