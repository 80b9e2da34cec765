/*
 * Runs one memory's operations on the engine's shared state. Each Memory method here takes an
 * EngineLease on slot_ before it touches ham::engine or ham::matrixOrigin, and holds it until it
 * returns. Patterns arrive as rows of 0 and 1, become 1-based vectors through rowVector, pass
 * through the engine's recall, training or analysis functions, and go back as rows through
 * appendBits. The parameters in setup_ stay as the constructor left them; a method that needs
 * other values changes a copy.
 */
#include "python/memory.h"

#include <utility>

#include "engine/files/patterns.h"
#include "engine/files/setup.h"
#include "engine/recall/prediction.h"
#include "output/discard.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/files/whole_file.h"

namespace hampa {
namespace {

// Row k of rows into elements 1..length of v, each value passed through
// scale.
template <typename Scale>
ham::Vector rowVector(const PatternRows& rows, std::size_t k, Scale scale) {
  ham::Vector v{};
  // Rows lie end to end and the vector counts from 1: with length 3, row 2 starts at 6, so
  // values[6] to values[8] become v[1] to v[3].
  const std::size_t start = k * static_cast<std::size_t>(rows.length);
  for (std::int32_t i = 1; i <= rows.length; ++i) v[i] = scale(rows.values[start + static_cast<std::size_t>(i) - 1]);
  return v;
}

std::int32_t asIs(std::int32_t value) { return value; }

// The setup a memory of record trains with.
ham::RunSetup recordSetup(const ham::MemoryRecord& record, std::int32_t maxPresentations) {
  ham::RunSetup setup;
  setup.maxPresentations = maxPresentations;
  setup.aLen = record.aLen;
  setup.bLen = record.bLen;
  setup.beta = record.beta;
  setup.limit = record.limit;
  setup.transferOption = record.trainedOption;
  setup.unity = record.unity;
  return setup;
}

// The pairs the origin holds, as the engine's lengths read them; the
// CommandError naming call when it holds none.
ham::PairList originPairs(const std::string& call) {
  // Reads the shared origin and the engine's lengths, so the caller must already hold its lease.
  if (!ham::matrixOrigin.pairs) {
    throw ham::CommandError(call +
                            " needs the pairs the memory was trained on, and it holds none: train it, load a memory "
                            "file that holds them, or give them as A and B to Memory.from_weights");
  }
  return ham::analysisPairs(*ham::matrixOrigin.pairs, ham::engine.aLen, ham::engine.bLen);
}

// Elements 1..length of v as 0 and 1 (ticked above 0, as the boxes show them)
// at the end of out.
void appendBits(const ham::Vector& v, std::int32_t length, std::vector<std::int32_t>& out) {
  for (std::int32_t i = 1; i <= length; ++i) out.push_back(v[i] > 0 ? 1 : 0);
}

// The transfer option for the scope's life: the one chosen, else the one the
// matrix was trained with; the option found is put back after.
class OptionScope {
 public:
  // The initialiser saves the option before the body overwrites it. Declare a scope after the
  // lease: it is then destroyed first, and the old option goes back while the engine is still this
  // memory's, also when an exception leaves the method.
  explicit OptionScope(OptionChoice chosen) : found_(ham::engine.transferOption) {
    ham::engine.transferOption = chosen.value_or(ham::engine.trainedOption);
  }
  ~OptionScope() { ham::engine.transferOption = found_; }
  OptionScope(const OptionScope&) = delete;
  OptionScope& operator=(const OptionScope&) = delete;

 private:
  std::int32_t found_;
};

// Records every presentation of a quiet run from the engine, then asks next.
class CurveRecorder : public ham::AnalysisProgress {
 public:
  CurveRecorder(std::int32_t pairs, ham::AnalysisProgress* next) : pairs_(pairs), next_(next) {}
  bool proceed(std::int64_t done, std::int64_t total) override {
    // The presentation is recorded before next is asked, so when next answers with a stop its
    // values are already in points, where train looks for them.
    points.push_back({static_cast<std::int32_t>(done), static_cast<std::int32_t>(ham::engine.correctCount), pairs_,
                      ham::engine.presentationBitErrors, ham::engine.r2Value});
    // Without a next the run goes on to its own end.
    return next_ == nullptr || next_->proceed(done, total);
  }
  std::vector<ham::PresentationSummary> points;

 private:
  std::int32_t pairs_;
  ham::AnalysisProgress* next_;
};

}  // namespace

Memory::Memory(ham::RunSetup setup) : setup_(std::move(setup)), slot_(ham::EngineValues{}) {
  // Overrides whatever mode the caller's setup carried, so that a plain training starts with the
  // initial learning; train switches to mode 1 in its own copy only.
  setup_.runMode = 2;
  const EngineLease lease(&slot_);
  ham::storeRunSetup(setup_);
  // An OptionScope with no choice falls back on trainedOption, so it needs a value before the
  // first training.
  ham::engine.trainedOption = setup_.transferOption;
}

Memory::Memory(const ham::MemoryRecord& record, std::int32_t maxPresentations)
    : Memory(recordSetup(record, maxPresentations)) {
  // The delegated constructor has finished and given up its lease by now, so this one does not
  // nest inside it. installMemory has to come after the setup is stored, so that the record's
  // values are the ones that stand.
  const EngineLease lease(&slot_);
  ham::installMemory(record);
}

Training Memory::train(const ham::PatternSet& set, bool keepWeights, ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  const ham::PairList pairs = ham::analysisPairs(set, setup_.aLen, setup_.bLen);
  // A copy, so that run mode 1 holds for this training and the next one without keepWeights learns
  // from the start again.
  ham::RunSetup setup = setup_;
  if (keepWeights) {
    setup.runMode = 1;  // no initial learning: the loaded matrix trains on
    ham::engine.matrixLoaded = true;
  }
  CurveRecorder recorder(static_cast<std::int32_t>(pairs.size()), progress);
  Training training;
  // Every way out from here passes noteTrainingEnded once: a finish and a stop reach the call
  // below the try, and another exception makes the call in its own handler before going on.
  ham::noteTrainingStarted(set);
  try {
    training.outcome = ham::quietTraining(setup, pairs, &recorder);
  } catch (const ham::AnalysisStopped&) {
    // quietTraining threw, so it returned no outcome, and one is put together from the recorder.
    // After a stop at presentation 7, points holds 7 entries: presentations is 7, and r2 and
    // bitErrors are the seventh's. With no entry they keep their defaults, as converged does in
    // either case.
    training.stopped = true;
    training.outcome.presentations = static_cast<std::int32_t>(recorder.points.size());
    if (!recorder.points.empty()) {
      training.outcome.r2 = recorder.points.back().r2;
      training.outcome.bitErrors = recorder.points.back().bitErrors;
    }
  } catch (...) {
    ham::noteTrainingEnded();
    throw;
  }
  ham::noteTrainingEnded();
  // Moved only now, because the stop handler above still reads points.
  training.curve = std::move(recorder.points);
  return training;
}

PatternRows Memory::recall(const PatternRows& a, OptionChoice option) {
  const EngineLease lease(&slot_);
  const ham::DiscardOutput quiet;  // Predict's log lines
  // Kept for the case of a chosen option, which must not become the next recall's. With none
  // chosen, whatever the last row left behind stays.
  const std::int32_t next = ham::engine.transferOption;
  PatternRows result{setup_.bLen, {}};
  result.values.reserve(a.rows() * static_cast<std::size_t>(setup_.bLen));
  for (std::size_t k = 0; k < a.rows(); ++k) {
    // Set again for each row, because a Predict leaves the option at 1: set once before the loop,
    // a choice of 2 would reach row 0 only.
    if (option) ham::engine.transferOption = *option;
    ham::Vector out{};
    ham::predictVector(rowVector(a, k, asIs), out);
    appendBits(out, setup_.bLen, result.values);
  }
  if (option) ham::engine.transferOption = next;
  return result;
}

PatternRows Memory::recallB(const PatternRows& b, OptionChoice option) {
  const EngineLease lease(&slot_);
  const OptionScope scope(option);
  PatternRows result{setup_.aLen, {}};
  for (std::size_t k = 0; k < b.rows(); ++k) {
    ham::Vector out{};
    // Goes through the thresholded recall rather than predictVector, so the option set by the
    // scope serves all rows and the values are scaled first.
    ham::recallThresholded(ham::RecallDirection::BToA, rowVector(b, k, ham::scaledPatternValue), out);
    appendBits(out, setup_.aLen, result.values);
  }
  return result;
}

std::vector<ham::SettleOutcome> Memory::settle(const PatternRows& a, OptionChoice option) {
  const EngineLease lease(&slot_);
  const OptionScope scope(option);
  std::vector<ham::SettleOutcome> outcomes;
  for (std::size_t k = 0; k < a.rows(); ++k) outcomes.push_back(ham::settle(rowVector(a, k, ham::scaledPatternValue)));
  return outcomes;
}

std::vector<ham::NoiseRow> Memory::noise(const ham::NoiseRequest& request, OptionChoice option,
                                         ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  const OptionScope scope(option);
  // The pairs go on as originPairs reads them, while trace and basins pass them through
  // scaledPairs first.
  return ham::noiseTable(originPairs("noise"), request, progress);
}

Trace Memory::trace(const PatternRows& a, std::int32_t rounds, OptionChoice option) {
  const EngineLease lease(&slot_);
  // Fetched before the recall, so a memory without pairs raises its CommandError before any work
  // is done.
  const ham::PairList pairs = ham::scaledPairs(originPairs("trace"));
  const OptionScope scope(option);
  const ham::RecallTrace recalled = ham::traceRecall(rowVector(a, 0, ham::scaledPatternValue), rounds);
  const std::vector<ham::TraceState>& states = recalled.states;
  Trace trace;
  trace.a.length = setup_.aLen;
  trace.b.length = setup_.bLen;
  for (std::size_t r = 0; r < states.size(); ++r) {
    const ham::TraceState& state = states[r];
    // Round 0 is compared with itself, which gives its 0 flips without a special case; round 3 is
    // compared with round 2.
    const ham::TraceState& before = states[r == 0 ? 0 : r - 1];
    appendBits(state.a, setup_.aLen, trace.a.values);
    appendBits(state.b, setup_.bLen, trace.b.values);
    trace.energies.push_back(ham::pairEnergy(state.a, state.b));
    trace.aFlips.push_back(ham::elementFlips(state.a, before.a, setup_.aLen));
    trace.bFlips.push_back(ham::elementFlips(state.b, before.b, setup_.bLen));
  }
  // Judges the last state, so traceRecall must have returned at least one.
  trace.verdict = ham::traceVerdict(states.back(), pairs, recalled.end, recalled.cycle);
  return trace;
}

std::vector<std::int64_t> Memory::energies(const PatternRows& a, const PatternRows& b) {
  const EngineLease lease(&slot_);
  std::vector<std::int64_t> energies;
  energies.reserve(a.rows());
  // Counts by the rows of a and reads the same row of b, so b must hold at least as many; the
  // binding's energy checks this before it calls.
  for (std::size_t k = 0; k < a.rows(); ++k) {
    energies.push_back(
        ham::pairEnergy(rowVector(a, k, ham::scaledPatternValue), rowVector(b, k, ham::scaledPatternValue)));
  }
  return energies;
}

ham::Basins Memory::basins(const ham::BasinRequest& request, OptionChoice option, ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  // As in trace, the pairs are looked up before the option is touched.
  const ham::PairList pairs = ham::scaledPairs(originPairs("basins"));
  const OptionScope scope(option);
  return ham::basinsOfAttraction(pairs, request, progress);
}

std::vector<ham::CapacityRow> Memory::capacity(const ham::CapacityRequest& request, OptionChoice option,
                                               ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  ham::RunSetup setup = setup_;
  // With no choice this takes the setup's option, not the engine's trainedOption as OptionScope
  // does, since the table trains matrices of its own.
  setup.transferOption = option.value_or(setup_.transferOption);
  return ham::capacityTable(setup, request, progress);
}

std::vector<std::int32_t> Memory::weights() {
  const EngineLease lease(&slot_);
  return ham::weightRows(setup_.aLen, setup_.bLen);
}

void Memory::setWeights(const std::vector<std::int32_t>& cells) {
  const EngineLease lease(&slot_);
  // k runs on across the rows, so cells must hold aLen x bLen values: with lengths 2 and 3, cell
  // (2, 1) takes cells[3].
  std::size_t k = 0;
  for (std::int32_t r = 1; r <= setup_.aLen; ++r) {
    for (std::int32_t c = 1; c <= setup_.bLen; ++c) ham::engine.matW[ham::cellIndex(r, c)] = cells[k++];
  }
  ham::engine.matrixLoaded = true;
}

void Memory::loadMatrixCells(const ham::MatrixFileCells& cells) {
  const EngineLease lease(&slot_);
  for (int i = 1; i <= ham::kMatrixFileRows; ++i) {
    for (int j = 1; j <= ham::kMatrixFileColumns; ++j) {
      // Writes the file's full size whatever this memory's lengths are. The file's cells count
      // from 0 and the matrix from 1, so (1, 1) is cells[0] and (2, 1) is
      // cells[kMatrixFileColumns].
      ham::engine.matW[ham::cellIndex(i, j)] = cells[static_cast<std::size_t>((i - 1) * ham::kMatrixFileColumns + j - 1)];
    }
  }
  ham::engine.matrixLoaded = true;
}

void Memory::setPairs(const ham::PatternSet& set) {
  const EngineLease lease(&slot_);
  // The whole origin is cleared first; otherwise an earlier training's outcome, or an earlier
  // file's program and time, would stand beside pairs they do not belong to.
  ham::matrixOrigin = ham::MatrixOrigin{};
  ham::matrixOrigin.pairs = set;
}

ham::MatrixOrigin Memory::origin() {
  const EngineLease lease(&slot_);
  // Returned by value, so the caller can read it after the lease has ended and another memory has
  // the engine.
  return ham::matrixOrigin;
}

ham::MemoryRecord Memory::record() {
  const EngineLease lease(&slot_);
  return ham::currentMemory();
}

ham::Status Memory::save(const std::string& path) {
  const EngineLease lease(&slot_);
  // The program and time go into this copy first, and into the origin only once the file is
  // written, so a failed write leaves the origin describing the last good save.
  ham::MemoryRecord saved = ham::currentMemory();
  saved.program = ham::memoryProgramText();
  saved.saved = ham::memorySavedTime();
  ham::Status written = ham::writeFileAtomically(path, ham::memoryFileText(saved));
  if (written.ok()) {
    ham::matrixOrigin.program = saved.program;
    ham::matrixOrigin.saved = saved.saved;
  }
  return written;
}

}  // namespace hampa
