/*
 * Carries out the Python calls on a Memory. A call checks its arguments and turns Python objects
 * into rows, cells or requests while it holds the GIL, runs the Memory method through withoutGil,
 * and builds arrays or dicts from the result once the GIL is back. Recalls and settles of a batch
 * go through inBlocks, which cuts the work into short pieces. The GIL must be given up before a
 * Memory method waits for its engine lease: a training in another thread holds that lease while
 * its progress callable needs the GIL, and the two would otherwise wait for each other.
 */
#include "python/memory_calls.h"

#include <algorithm>
#include <chrono>
#include <limits>
#include <utility>

#include "engine/files/setup.h"
#include "python/arrays.h"
#include "python/interrupt.h"
#include "ui/analysis/capacity.h"
#include "ui/analysis/trace.h"

namespace hampa {
namespace {

// Held in 64 bits, as the Python arguments are, so that checkedInt can compare a value before it
// is narrowed.
constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// ValueError when the lengths make more cells than the matrix holds.
void checkCells(std::int32_t aLen, std::int32_t bLen) {
  // Expects lengths already held to kMaxSetupLength, as checkedSetup does first, because the
  // product is taken in 32 bits.
  if (aLen * bLen > ham::kMaxSetupCells) {
    valueError("a_len x b_len = " + std::to_string(aLen) + " x " + std::to_string(bLen) + " = " +
               std::to_string(aLen * bLen) + " cells, more than the matrix's " + std::to_string(ham::kMaxSetupCells) +
               ".");
  }
}

// Patterns to recall: one, or a batch of any size.
PatternSource patternsToRecall(const py::object& value, const char* name, std::int32_t length) {
  return PatternSource(value, name, length, true, std::numeric_limits<std::int64_t>::max());
}

// How many engine steps a block of a batch may take: a few milliseconds'
// work, so that Ctrl+C between blocks is seen at once.
constexpr std::int64_t kBlockSteps = std::int64_t{1} << 22;

// Runs recallBlock(rows, first) over source a block of rows at a time, each
// row costing about rowSteps engine steps: the rows read with the GIL, the
// work done without it, Python's signal handlers run between blocks (so
// Ctrl+C raises KeyboardInterrupt there).
template <typename RecallBlock>
void inBlocks(const PatternSource& source, std::int64_t rowSteps, RecallBlock recallBlock) {
  // With sides of 100 and 100 a row costs 10000 steps, and 4194304 / 10000 gives blocks of 419
  // rows. The inner max avoids a division by zero; the outer one gives a row dearer than a whole
  // block a block of its own, since with 0 rows the loop would never move on.
  const auto blockRows = static_cast<std::size_t>(std::max<std::int64_t>(1, kBlockSteps / std::max<std::int64_t>(1, rowSteps)));
  for (std::size_t first = 0; first < source.rows(); first += blockRows) {
    // The last block takes what is left: 1000 rows in blocks of 419 start at 0, 419 and 838, the
    // last with 162 rows. A source without rows runs no block.
    const PatternRows rows = source.read(first, std::min(blockRows, source.rows() - first));
    // A non-zero answer means that a signal handler raised, and error_already_set carries that
    // Python exception on to the caller. The GIL must be held here.
    if (PyErr_CheckSignals() != 0) throw py::error_already_set();
    recallBlock(rows, first);
  }
}

// The uint8 array of count patterns of length: (length,) for a single one.
py::array_t<std::uint8_t> patternsArray(std::size_t count, std::int32_t length, bool single) {
  // A single pattern gives a 1-D array, so the result has the same number of dimensions as the
  // input; copyRows fills both shapes alike, as one row is the same run of bytes.
  if (single) return py::array_t<std::uint8_t>(length);
  return py::array_t<std::uint8_t>(std::vector<py::ssize_t>{static_cast<py::ssize_t>(count), length});
}

// rows into out (an array of patterns of rows' length) from row first on.
void copyRows(const PatternRows& rows, py::array_t<std::uint8_t>& out, std::size_t first) {
  // The offset counts patterns, not elements: with length 8, first = 419 starts at byte 3352. out
  // must have been made for the whole batch, as nothing here checks that the rows fit.
  std::uint8_t* data = out.mutable_data() + first * static_cast<std::size_t>(rows.length);
  std::transform(rows.values.begin(), rows.values.end(), data,
                 [](std::int32_t value) { return static_cast<std::uint8_t>(value); });
}

// The option argument of a recall or an analysis: None, 1 or 2.
OptionChoice optionChoice(const std::optional<std::int64_t>& option) {
  // None stays empty rather than becoming 1 or 2, because the fallback differs by operation and
  // Memory picks it.
  if (!option) return std::nullopt;
  // Checked at 64 bits, before the cast below could turn a large number into a small one.
  if (*option != 1 && *option != 2) valueError("option must be 1 or 2, not " + std::to_string(*option) + ".");
  return static_cast<std::int32_t>(*option);
}

// Ctrl+C during a training, and the caller's progress callable, called with
// (presentation, pairs correct, R2) at most ten times a second; an answer of
// False stops the training as Stop does.
class TrainingWatch : public InterruptCheck {
 public:
  explicit TrainingWatch(py::object progress) : progress_(std::move(progress)) {}

 protected:
  bool report(std::int64_t done, std::int64_t) override {
    const auto now = std::chrono::steady_clock::now();
    // True means go on. called_ lets the first report through at once; after that, reports at 40
    // and 120 ms following one at 0 ms skip the first and pass the second. Skipped reports are
    // dropped, not queued.
    if (progress_.is_none() || (called_ && now - lastCall_ < std::chrono::milliseconds(100))) return true;
    called_ = true;
    // Noted before the callable runs, so its own running time counts towards the 100 ms.
    lastCall_ = now;
    // The count and R2 are read from the live engine, which is right only because report runs
    // inside the training, while that memory holds the lease.
    const py::object answer =
        progress_(done, static_cast<std::int64_t>(ham::engine.correctCount), ham::engine.r2Value);
    // Compares identity with False itself, so a callable that returns nothing, or 0, does not stop
    // the training.
    return !answer.is(py::bool_(false));
  }

 private:
  py::object progress_;
  bool called_ = false;
  std::chrono::steady_clock::time_point lastCall_{};
};

// ValueError with the runner's text when request cannot run
// (basinRequestProblem).
void requireRunnable(const ham::BasinRequest& request) {
  // An empty text means that the request can run.
  const std::string problem = ham::basinRequestProblem(request);
  if (!problem.empty()) valueError(problem + ".");
}

// The values as a 1-D int64 array.
template <typename T>
py::array_t<std::int64_t> valuesArray(const std::vector<T>& values) {
  // Widens narrower values too, such as the 32-bit flip counts of a trace, so that Python sees one
  // integer type throughout.
  return column<std::int64_t>(values, [](T value) { return value; });
}

}  // namespace

void ReleasingDelete::operator()(Memory* memory) const {
  // While the interpreter shuts down, the GIL can no longer be given up and taken back in the
  // normal way, so the memory is left for the end of the process to reclaim.
  if (interpreterEnding()) return;
  // Other Python threads can run during the delete; the GIL is taken back when this goes out of
  // scope.
  const py::gil_scoped_release release;
  delete memory;
}

py::dict curveDict(const std::vector<ham::PresentationSummary>& points) {
  using Point = ham::PresentationSummary;
  py::dict curve;
  // The columns run in parallel: entry i of each one belongs to the same finished presentation.
  curve["presentation"] = column<std::int64_t>(points, [](const Point& p) { return p.presentation; });
  curve["correct"] = column<std::int64_t>(points, [](const Point& p) { return p.correct; });
  curve["bit_errors"] = column<std::int64_t>(points, [](const Point& p) { return p.bitErrors; });
  curve["r2"] = column<double>(points, [](const Point& p) { return p.r2; });
  return curve;
}

ham::RunSetup checkedSetup(std::int64_t aLen, std::int64_t bLen, double beta, double limit, std::int64_t option,
                           std::int64_t unity, std::int64_t maxPresentations) {
  ham::RunSetup setup;
  // Both lengths are bounded singly before checkCells multiplies them. The run mode is not set
  // here, as Memory's constructor sets it.
  setup.aLen = checkedInt(aLen, "a_len", 1, ham::kMaxSetupLength);
  setup.bLen = checkedInt(bLen, "b_len", 1, ham::kMaxSetupLength);
  checkCells(setup.aLen, setup.bLen);
  setup.beta = checkedReal(beta, "beta");
  setup.limit = checkedReal(limit, "limit");
  if (option != 1 && option != 2) valueError("option must be 1 or 2, not " + std::to_string(option) + ".");
  setup.transferOption = static_cast<std::int32_t>(option);
  // The range check below would refuse 0 as well; this comes first so that the message can give
  // the reason.
  if (unity == 0) {
    valueError("unity must be from 1 to " + std::to_string(ham::kMaxUnity) +
               ", not 0: with unity 0 no element of a pattern is set, and every training faults.");
  }
  setup.unity = checkedInt(unity, "unity", 1, ham::kMaxUnity);
  setup.maxPresentations = checkedInt(maxPresentations, "max_presentations", 1, kInt32Max);
  return setup;
}

ham::PatternSet readPairs(const ham::RunSetup& setup, const py::object& a, const py::object& b) {
  // Each side is read against its own length, so a pattern of the wrong width is reported under
  // the name A or B before the counts are compared.
  const PatternInput as = readPatterns(a, "A", setup.aLen, false, kMaxPairs);
  const PatternInput bs = readPatterns(b, "B", setup.bLen, false, kMaxPairs);
  // Row k of A is paired with row k of B, so 4 patterns against 3 would leave one without a
  // partner.
  if (as.rows.rows() != bs.rows.rows()) {
    valueError("A holds " + std::to_string(as.rows.rows()) + " patterns and B " + std::to_string(bs.rows.rows()) +
               "; they must hold one per pair.");
  }
  return pairSet(as.rows, bs.rows);
}

TrainResult train(Memory& memory, const py::object& a, const py::object& b, const py::object& progress,
                  bool keepWeights) {
  // The pairs are copied out of the Python objects before the GIL is given up, so train works on
  // data that no Python code can change meanwhile.
  const ham::PatternSet set = readPairs(memory.setup(), a, b);
  TrainingWatch watch(progress);
  // One watch does both jobs: withoutGil uses it for Ctrl+C, and train asks it after each
  // presentation, which is where the progress callable gets its turn.
  const Training training = withoutGil(watch, [&] { return memory.train(set, keepWeights, &watch); });
  TrainResult result;
  result.converged = training.outcome.converged;
  result.presentations = training.outcome.presentations;
  result.r2 = training.outcome.r2;
  result.bitErrors = training.outcome.bitErrors;
  result.curve = curveDict(training.curve);
  // Tested only after the result is filled in, so that the presentations finished before Ctrl+C
  // reach the caller along with the exception.
  if (watch.interrupted()) watch.raiseWith("result", py::cast(result));
  return result;
}

py::array recall(Memory& memory, const py::object& a, const std::optional<std::int64_t>& option) {
  // The option and the patterns' shape are checked before the output is allocated, so a wrong
  // argument costs no work.
  const OptionChoice chosen = optionChoice(option);
  const ham::RunSetup& s = memory.setup();
  const PatternSource source = patternsToRecall(a, "A", s.aLen);
  py::array_t<std::uint8_t> out = patternsArray(source.rows(), s.bLen, source.single());
  // The cost of a row is one pass over the matrix, widened before the multiplication. Each block
  // is a Memory::recall of its own with its own lease, so calls on other memories can run between
  // blocks. With no option chosen, a later block simply goes on from the option the block before
  // it left.
  inBlocks(source, std::int64_t{s.aLen} * s.bLen, [&](const PatternRows& rows, std::size_t first) {
    InterruptCheck interrupt;
    copyRows(withoutGil(interrupt, [&] { return memory.recall(rows, chosen); }), out, first);
  });
  return out;
}

py::array recallB(Memory& memory, const py::object& b, const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  const ham::RunSetup& s = memory.setup();
  const PatternSource source = patternsToRecall(b, "B", s.bLen);
  // The sides are swapped against recall: rows of B Len come in and rows of A Len go out, while
  // the cost of a row is the same.
  py::array_t<std::uint8_t> out = patternsArray(source.rows(), s.aLen, source.single());
  inBlocks(source, std::int64_t{s.aLen} * s.bLen, [&](const PatternRows& rows, std::size_t first) {
    InterruptCheck interrupt;
    copyRows(withoutGil(interrupt, [&] { return memory.recallB(rows, chosen); }), out, first);
  });
  return out;
}

py::dict settle(Memory& memory, const py::object& a, const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  const ham::RunSetup& s = memory.setup();
  const PatternSource source = patternsToRecall(a, "A", s.aLen);
  py::array_t<std::uint8_t> as = patternsArray(source.rows(), s.aLen, source.single());
  py::array_t<std::uint8_t> bs = patternsArray(source.rows(), s.bLen, source.single());
  py::array_t<std::int64_t> rounds(static_cast<py::ssize_t>(source.rows()));
  py::array_t<bool> settled(static_cast<py::ssize_t>(source.rows()));
  // Reckons with the worst case, two passes over the matrix in each of kMaxSettleRounds rounds.
  // Rows that settle sooner only make a block shorter in time, so Ctrl+C is not kept waiting by
  // the estimate.
  const std::int64_t rowSteps = std::int64_t{2} * ham::kMaxSettleRounds * s.aLen * s.bLen;
  inBlocks(source, rowSteps, [&](const PatternRows& rows, std::size_t first) {
    InterruptCheck interrupt;
    const auto outcomes = withoutGil(interrupt, [&] { return memory.settle(rows, chosen); });
    // Index 0 gathers the A sides of this block and index 1 the B sides, ticked above 0 as
    // recall's results are.
    PatternRows ends[2] = {{s.aLen, {}}, {s.bLen, {}}};
    for (std::size_t k = 0; k < outcomes.size(); ++k) {
      const ham::SettleOutcome& outcome = outcomes[k];
      for (std::int32_t i = 1; i <= s.aLen; ++i) ends[0].values.push_back(outcome.a[i] > 0 ? 1 : 0);
      for (std::int32_t i = 1; i <= s.bLen; ++i) ends[1].values.push_back(outcome.b[i] > 0 ? 1 : 0);
      // k counts within the block, so first + k is the row in the whole batch; k alone would write
      // each block over the one before.
      rounds.mutable_at(static_cast<py::ssize_t>(first + k)) = outcome.rounds;
      settled.mutable_at(static_cast<py::ssize_t>(first + k)) = outcome.settled;
    }
    copyRows(ends[0], as, first);
    copyRows(ends[1], bs, first);
  });
  py::dict result;
  result["a"] = as;
  result["b"] = bs;
  result["rounds"] = rounds;
  result["settled"] = settled;
  // For one pattern the arrays of one entry are replaced by a plain int and bool. The patterns in
  // a and b need no such step, as patternsArray already made them 1-D.
  if (source.single()) {
    result["rounds"] = py::int_(rounds.at(0));
    result["settled"] = py::bool_(settled.at(0));
  }
  return result;
}

py::dict noise(Memory& memory, std::int64_t k, std::int64_t samples, const py::object& seed, const std::string& direction,
               const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  ham::NoiseRequest request;
  // 0 is allowed and asks for the unchanged patterns only.
  request.maxFlips = checkedInt(k, "k", 0, kInt32Max);
  if (samples < 1) valueError("samples must be 1 or more, not " + std::to_string(samples) + ".");
  request.samples = samples;
  request.seed = checkedSeed(seed);
  if (direction != "a_to_b" && direction != "b_to_a") {
    valueError("direction must be \"a_to_b\" or \"b_to_a\", not \"" + direction + "\".");
  }
  // The test above leaves just two texts, so whatever is not a_to_b is b_to_a here.
  request.direction = direction == "a_to_b" ? ham::RecallDirection::AToB : ham::RecallDirection::BToA;
  InterruptCheck interrupt;
  // The same check goes in twice, once to guard the call and once as the table's progress, so a
  // long table can be broken off between its steps. A memory without pairs raises from inside this
  // call.
  const auto rows = withoutGil(interrupt, [&] { return memory.noise(request, chosen, &interrupt); });
  using Row = ham::NoiseRow;
  py::dict table;
  table["k"] = column<std::int64_t>(rows, [](const Row& r) { return r.flips; });
  table["recalls"] = column<std::int64_t>(rows, [](const Row& r) { return r.recalls; });
  table["exact"] = column<std::int64_t>(rows, [](const Row& r) { return r.exact; });
  table["exact_share"] = column<double>(rows, [](const Row& r) { return r.exactShare(); });
  table["mean_bit_errors"] = column<double>(rows, [](const Row& r) { return r.meanBitErrors; });
  table["sampled"] = column<bool>(rows, [](const Row& r) { return r.sampled; });
  return table;
}

py::dict capacity(Memory& memory, std::int64_t maxPairs, std::int64_t step, double density, const py::object& seed,
                  const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  ham::CapacityRequest request;
  request.maxPairs = checkedInt(maxPairs, "max_pairs", 1, kMaxPairs);
  request.step = checkedInt(step, "step", 1, kMaxPairs);
  // Passed on unchecked: capacityRequestProblem below judges the request as a whole, before any
  // training starts.
  request.density = density;
  request.seed = checkedSeed(seed);
  const std::string problem = ham::capacityRequestProblem(request);
  if (!problem.empty()) valueError(problem + ".");
  InterruptCheck interrupt;
  // Memory::capacity trains with a copy of the setup, so a choice of option here does not reach
  // the memory's later recalls.
  const auto rows = withoutGil(interrupt, [&] { return memory.capacity(request, chosen, &interrupt); });
  using Row = ham::CapacityRow;
  py::dict table;
  table["pairs"] = column<std::int64_t>(rows, [](const Row& r) { return r.pairs; });
  table["converged"] = column<bool>(rows, [](const Row& r) { return r.training.converged; });
  table["presentations"] = column<std::int64_t>(rows, [](const Row& r) { return r.training.presentations; });
  table["r2"] = column<double>(rows, [](const Row& r) { return r.training.r2; });
  table["bit_errors"] = column<std::int64_t>(rows, [](const Row& r) { return r.training.bitErrors; });
  table["exact_share"] = column<double>(rows, [](const Row& r) { return r.exactShare; });
  return table;
}

py::dict trace(Memory& memory, const py::object& a, std::int64_t rounds, const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  const PatternSource source = patternsToRecall(a, "A", memory.setup().aLen);
  // Memory::trace reads row 0 only, so a batch would lose its other rows without a word; even a
  // batch of one row is refused.
  if (!source.single()) {
    valueError("A has shape " + shapeText(numbersArray(a, "A")) + "; expected (" +
               std::to_string(memory.setup().aLen) + ",): a trace starts from one pattern.");
  }
  // Only rounds is set; the other fields keep their defaults and are there so that requireRunnable
  // can judge the number of rounds by the same rule as for basins.
  ham::BasinRequest limits;  // a trace takes the rounds a basin's probe takes
  limits.rounds = checkedInt(rounds, "rounds", 1, kInt32Max);
  requireRunnable(limits);
  InterruptCheck interrupt;
  // Copied out while the GIL is held, since the trace itself runs without it.
  const PatternRows start = source.read(0, 1);
  const Trace traced = withoutGil(interrupt, [&] { return memory.trace(start, limits.rounds, chosen); });
  const ham::TraceVerdict& verdict = traced.verdict;
  py::dict result;
  result["a"] = patternArray(traced.a, false);
  result["b"] = patternArray(traced.b, false);
  // The energies and both flip columns have one entry a round, in the order of the rows of a and
  // b; the entries from kind onwards describe the trace as a whole.
  result["energy"] = valuesArray(traced.energies);
  result["a_flips"] = valuesArray(traced.aFlips);
  result["b_flips"] = valuesArray(traced.bFlips);
  result["kind"] = ham::verdictKindWord(verdict.kind);
  result["pair"] = verdict.pair;
  result["distance"] = verdict.distance;
  result["end"] = ham::traceEndWord(verdict.end);
  result["cycle"] = verdict.cycle;
  return result;
}

py::object energy(Memory& memory, const py::object& a, const py::object& b) {
  const PatternInput as = readPatterns(a, "A", memory.setup().aLen, true, std::numeric_limits<std::int64_t>::max());
  const PatternInput bs = readPatterns(b, "B", memory.setup().bLen, true, std::numeric_limits<std::int64_t>::max());
  // Memory::energies reads b by a's row numbers, so the counts must agree. One pattern against a
  // batch of one row is refused too, since it would be unclear whether to return a number or an
  // array.
  if (as.single != bs.single || as.rows.rows() != bs.rows.rows()) {
    valueError("A has shape " + shapeText(numbersArray(a, "A")) + " and B " + shapeText(numbersArray(b, "B")) +
               "; they must be one pattern each or hold as many rows.");
  }
  InterruptCheck interrupt;
  const py::array_t<std::int64_t> energies =
      valuesArray(withoutGil(interrupt, [&] { return memory.energies(as.rows, bs.rows); }));
  // One pattern gives the number itself, not an array with one entry.
  if (as.single) return energies.attr("__getitem__")(0);
  return energies;
}

py::dict basins(Memory& memory, std::int64_t r, std::int64_t samples, const py::object& seed, std::int64_t rounds,
                const std::optional<std::int64_t>& option) {
  const OptionChoice chosen = optionChoice(option);
  ham::BasinRequest request;
  request.maxFlips = checkedInt(r, "R", 0, kInt32Max);
  // Taken over as given; requireRunnable below is what refuses a number of samples that cannot
  // run.
  request.samples = samples;
  request.seed = checkedSeed(seed);
  request.rounds = checkedInt(rounds, "rounds", 1, kInt32Max);
  requireRunnable(request);
  InterruptCheck interrupt;
  const ham::Basins found = withoutGil(interrupt, [&] { return memory.basins(request, chosen, &interrupt); });
  using Row = ham::BasinRow;
  py::dict table;
  table["pair"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.pair; });
  table["r"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.flips; });
  table["probes"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.probes; });
  table["stored"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.stored; });
  table["share"] = column<double>(found.rows, [](const Row& row) { return row.share(); });
  // Comes from a list of its own rather than from the rows, so do not assume that it is as long as
  // the other columns.
  table["radius"] = valuesArray(found.radius);
  return table;
}

py::array weights(Memory& memory) {
  InterruptCheck interrupt;
  // The cells come row by row, which is the order matrixArray needs for an aLen x bLen array. The
  // array is built after withoutGil has returned, because creating Python objects needs the GIL.
  return matrixArray(withoutGil(interrupt, [&] { return memory.weights(); }), memory.setup().aLen,
                     memory.setup().bLen);
}

void setWeights(Memory& memory, const py::object& value) {
  // Memory::setWeights reads aLen x bLen cells without checking the count, so the shape has to be
  // settled here, where both lengths are passed to readMatrix.
  const std::vector<std::int32_t> cells = readMatrix(value, "weights", memory.setup().aLen, memory.setup().bLen);
  InterruptCheck interrupt;
  withoutGil(interrupt, [&] { memory.setWeights(cells); });
}

py::object pairs(Memory& memory) {
  InterruptCheck interrupt;
  // Works on a copy of the origin, so a training started by another thread cannot change the pairs
  // while the arrays are built.
  const ham::MatrixOrigin origin = withoutGil(interrupt, [&] { return memory.origin(); });
  // A memory that holds no pairs answers None, not a pair of empty arrays.
  if (!origin.pairs) return py::none();
  const ham::RunSetup& s = memory.setup();
  return py::make_tuple(patternArray(sideRows(*origin.pairs, &ham::PatternPair::a, s.aLen), false),
                        patternArray(sideRows(*origin.pairs, &ham::PatternPair::b, s.bLen), false));
}

py::dict lastTraining(Memory& memory) {
  InterruptCheck interrupt;
  const ham::MatrixOrigin origin = withoutGil(interrupt, [&] { return memory.origin(); });
  py::dict result;
  // Read from the origin, not kept from the last train call, so after setPairs, which clears the
  // origin, these are the values of a fresh one.
  result["converged"] = origin.converged;
  result["presentations"] = origin.presentations;
  result["r2"] = origin.r2;
  return result;
}

std::string memoryRepr(const Memory& memory) {
  // Reads only the setup, which stays fixed after construction, so it takes no lease and answers
  // even while a training is running.
  const ham::RunSetup& s = memory.setup();
  return "hampa.Memory(" + std::to_string(s.aLen) + ", " + std::to_string(s.bLen) +
         ", beta=" + py::repr(py::float_(s.beta)).cast<std::string>() +
         ", limit=" + py::repr(py::float_(s.limit)).cast<std::string>() + ", option=" + std::to_string(s.transferOption) +
         ", unity=" + std::to_string(s.unity) + ", max_presentations=" + std::to_string(s.maxPresentations) + ")";
}

}  // namespace hampa
