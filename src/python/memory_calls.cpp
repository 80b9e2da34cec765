#include "python/memory_calls.h"

#include <limits>

#include "engine/files/setup.h"
#include "python/arrays.h"
#include "python/interrupt.h"
#include "ui/analysis/capacity.h"
#include "ui/analysis/trace.h"

namespace hampa {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// ValueError when the lengths make more cells than the matrix holds.
void checkCells(std::int32_t aLen, std::int32_t bLen) {
  if (aLen * bLen > ham::kMaxSetupCells) {
    valueError("a_len x b_len = " + std::to_string(aLen) + " x " + std::to_string(bLen) + " = " +
               std::to_string(aLen * bLen) + " cells, more than the matrix's " + std::to_string(ham::kMaxSetupCells) +
               ".");
  }
}

// Patterns to recall: one, or a batch of any size.
PatternInput patternsToRecall(const py::object& value, const char* name, std::int32_t length) {
  return readPatterns(value, name, length, true, std::numeric_limits<std::int64_t>::max());
}

// ValueError with the runner's text when request cannot run
// (basinRequestProblem).
void requireRunnable(const ham::BasinRequest& request) {
  const std::string problem = ham::basinRequestProblem(request);
  if (!problem.empty()) valueError(problem + ".");
}

// The values as a 1-D array of T.
template <typename T>
py::array_t<T> valuesArray(const std::vector<T>& values) {
  return column<T>(values, [](T value) { return value; });
}

}  // namespace

py::dict curveDict(const std::vector<ham::PresentationSummary>& points) {
  using Point = ham::PresentationSummary;
  py::dict curve;
  curve["presentation"] = column<std::int32_t>(points, [](const Point& p) { return p.presentation; });
  curve["correct"] = column<std::int32_t>(points, [](const Point& p) { return p.correct; });
  curve["bit_errors"] = column<std::int64_t>(points, [](const Point& p) { return p.bitErrors; });
  curve["r2"] = column<double>(points, [](const Point& p) { return p.r2; });
  return curve;
}

ham::RunSetup checkedSetup(std::int64_t aLen, std::int64_t bLen, double beta, double limit, std::int64_t option,
                           std::int64_t unity, std::int64_t maxPresentations) {
  ham::RunSetup setup;
  setup.aLen = checkedInt(aLen, "a_len", 1, ham::kMaxSetupLength);
  setup.bLen = checkedInt(bLen, "b_len", 1, ham::kMaxSetupLength);
  checkCells(setup.aLen, setup.bLen);
  setup.beta = checkedReal(beta, "beta");
  setup.limit = checkedReal(limit, "limit");
  if (option != 1 && option != 2) valueError("option must be 1 or 2, not " + std::to_string(option) + ".");
  setup.transferOption = static_cast<std::int32_t>(option);
  setup.unity = checkedInt(unity, "unity", 0, ham::kMaxUnity);
  setup.maxPresentations = checkedInt(maxPresentations, "max_presentations", 1, kInt32Max);
  return setup;
}

ham::PatternSet readPairs(const ham::RunSetup& setup, const py::object& a, const py::object& b) {
  const PatternInput as = readPatterns(a, "A", setup.aLen, false, kMaxPairs);
  const PatternInput bs = readPatterns(b, "B", setup.bLen, false, kMaxPairs);
  if (as.rows.rows() != bs.rows.rows()) {
    valueError("A holds " + std::to_string(as.rows.rows()) + " patterns and B " + std::to_string(bs.rows.rows()) +
               "; they must hold one per pair.");
  }
  return pairSet(as.rows, bs.rows);
}

TrainResult train(Memory& memory, const py::object& a, const py::object& b) {
  const ham::PatternSet set = readPairs(memory.setup(), a, b);
  InterruptCheck interrupt;
  const Training training = withoutGil(interrupt, [&] { return memory.train(set, &interrupt); });
  TrainResult result;
  result.converged = training.outcome.converged;
  result.presentations = training.outcome.presentations;
  result.r2 = training.outcome.r2;
  result.bitErrors = training.outcome.bitErrors;
  result.curve = curveDict(training.curve);
  return result;
}

py::array recall(Memory& memory, const py::object& a) {
  const PatternInput input = patternsToRecall(a, "A", memory.setup().aLen);
  InterruptCheck interrupt;
  return patternArray(withoutGil(interrupt, [&] { return memory.recall(input.rows); }), input.single);
}

py::array recallB(Memory& memory, const py::object& b) {
  const PatternInput input = patternsToRecall(b, "B", memory.setup().bLen);
  InterruptCheck interrupt;
  return patternArray(withoutGil(interrupt, [&] { return memory.recallB(input.rows); }), input.single);
}

py::dict settle(Memory& memory, const py::object& a) {
  const PatternInput input = patternsToRecall(a, "A", memory.setup().aLen);
  InterruptCheck interrupt;
  const auto outcomes = withoutGil(interrupt, [&] { return memory.settle(input.rows); });
  PatternRows as{memory.setup().aLen, {}};
  PatternRows bs{memory.setup().bLen, {}};
  for (const ham::SettleOutcome& outcome : outcomes) {
    for (std::int32_t i = 1; i <= as.length; ++i) as.values.push_back(outcome.a[i] > 0 ? 1 : 0);
    for (std::int32_t i = 1; i <= bs.length; ++i) bs.values.push_back(outcome.b[i] > 0 ? 1 : 0);
  }
  using Outcome = ham::SettleOutcome;
  py::dict result;
  result["a"] = patternArray(as, input.single);
  result["b"] = patternArray(bs, input.single);
  result["rounds"] = column<std::int32_t>(outcomes, [](const Outcome& o) { return o.rounds; });
  result["settled"] = column<bool>(outcomes, [](const Outcome& o) { return o.settled; });
  if (input.single) {
    result["rounds"] = py::int_(outcomes.at(0).rounds);
    result["settled"] = py::bool_(outcomes.at(0).settled);
  }
  return result;
}

py::dict noise(Memory& memory, std::int64_t k, std::int64_t samples, std::uint64_t seed, const std::string& direction) {
  ham::NoiseRequest request;
  request.maxFlips = checkedInt(k, "k", 0, kInt32Max);
  if (samples < 1) valueError("samples must be 1 or more, not " + std::to_string(samples) + ".");
  request.samples = samples;
  request.seed = seed;
  if (direction != "a_to_b" && direction != "b_to_a") {
    valueError("direction must be \"a_to_b\" or \"b_to_a\", not \"" + direction + "\".");
  }
  request.direction = direction == "a_to_b" ? ham::RecallDirection::AToB : ham::RecallDirection::BToA;
  InterruptCheck interrupt;
  const auto rows = withoutGil(interrupt, [&] { return memory.noise(request, &interrupt); });
  using Row = ham::NoiseRow;
  py::dict table;
  table["k"] = column<std::int32_t>(rows, [](const Row& r) { return r.flips; });
  table["recalls"] = column<std::int64_t>(rows, [](const Row& r) { return r.recalls; });
  table["exact"] = column<std::int64_t>(rows, [](const Row& r) { return r.exact; });
  table["exact_share"] = column<double>(rows, [](const Row& r) { return r.exactShare(); });
  table["mean_bit_errors"] = column<double>(rows, [](const Row& r) { return r.meanBitErrors; });
  table["sampled"] = column<bool>(rows, [](const Row& r) { return r.sampled; });
  return table;
}

py::dict capacity(Memory& memory, std::int64_t maxPairs, std::int64_t step, double density, std::uint64_t seed) {
  ham::CapacityRequest request;
  request.maxPairs = checkedInt(maxPairs, "max_pairs", 1, kMaxPairs);
  request.step = checkedInt(step, "step", 1, kMaxPairs);
  request.density = density;
  request.seed = seed;
  const std::string problem = ham::capacityRequestProblem(request);
  if (!problem.empty()) valueError(problem + ".");
  InterruptCheck interrupt;
  const auto rows = withoutGil(interrupt, [&] { return memory.capacity(request, &interrupt); });
  using Row = ham::CapacityRow;
  py::dict table;
  table["pairs"] = column<std::int32_t>(rows, [](const Row& r) { return r.pairs; });
  table["converged"] = column<bool>(rows, [](const Row& r) { return r.training.converged; });
  table["presentations"] = column<std::int32_t>(rows, [](const Row& r) { return r.training.presentations; });
  table["r2"] = column<double>(rows, [](const Row& r) { return r.training.r2; });
  table["bit_errors"] = column<std::int64_t>(rows, [](const Row& r) { return r.training.bitErrors; });
  table["exact_share"] = column<double>(rows, [](const Row& r) { return r.exactShare; });
  return table;
}

py::dict trace(Memory& memory, const py::object& a, std::int64_t rounds) {
  const PatternInput input = patternsToRecall(a, "A", memory.setup().aLen);
  if (!input.single) {
    valueError("A has shape " + shapeText(numbersArray(a, "A")) + "; expected (" +
               std::to_string(memory.setup().aLen) + ",): a trace starts from one pattern.");
  }
  ham::BasinRequest limits;  // a trace takes the rounds a basin's probe takes
  limits.rounds = checkedInt(rounds, "rounds", 1, kInt32Max);
  requireRunnable(limits);
  InterruptCheck interrupt;
  const Trace traced = withoutGil(interrupt, [&] { return memory.trace(input.rows, limits.rounds); });
  const ham::TraceVerdict& verdict = traced.verdict;
  py::dict result;
  result["a"] = patternArray(traced.a, false);
  result["b"] = patternArray(traced.b, false);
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
  const PatternInput as = patternsToRecall(a, "A", memory.setup().aLen);
  const PatternInput bs = patternsToRecall(b, "B", memory.setup().bLen);
  if (as.single != bs.single || as.rows.rows() != bs.rows.rows()) {
    valueError("A has shape " + shapeText(numbersArray(a, "A")) + " and B " + shapeText(numbersArray(b, "B")) +
               "; they must be one pattern each or hold as many rows.");
  }
  InterruptCheck interrupt;
  const py::array_t<std::int64_t> energies =
      valuesArray(withoutGil(interrupt, [&] { return memory.energies(as.rows, bs.rows); }));
  if (as.single) return energies.attr("__getitem__")(0);
  return energies;
}

py::dict basins(Memory& memory, std::int64_t r, std::int64_t samples, std::uint64_t seed, std::int64_t rounds) {
  ham::BasinRequest request;
  request.maxFlips = checkedInt(r, "R", 0, kInt32Max);
  request.samples = samples;
  request.seed = seed;
  request.rounds = checkedInt(rounds, "rounds", 1, kInt32Max);
  requireRunnable(request);
  InterruptCheck interrupt;
  const ham::Basins found = withoutGil(interrupt, [&] { return memory.basins(request, &interrupt); });
  using Row = ham::BasinRow;
  py::dict table;
  table["pair"] = column<std::int32_t>(found.rows, [](const Row& row) { return row.pair; });
  table["r"] = column<std::int32_t>(found.rows, [](const Row& row) { return row.flips; });
  table["probes"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.probes; });
  table["stored"] = column<std::int64_t>(found.rows, [](const Row& row) { return row.stored; });
  table["share"] = column<double>(found.rows, [](const Row& row) { return row.share(); });
  table["radius"] = valuesArray(found.radius);
  return table;
}

py::array weights(Memory& memory) {
  InterruptCheck interrupt;
  return matrixArray(withoutGil(interrupt, [&] { return memory.weights(); }), memory.setup().aLen,
                     memory.setup().bLen);
}

void setWeights(Memory& memory, const py::object& value) {
  const std::vector<std::int32_t> cells = readMatrix(value, "weights", memory.setup().aLen, memory.setup().bLen);
  InterruptCheck interrupt;
  withoutGil(interrupt, [&] { memory.setWeights(cells); });
}

py::object pairs(Memory& memory) {
  InterruptCheck interrupt;
  const ham::MatrixOrigin origin = withoutGil(interrupt, [&] { return memory.origin(); });
  if (!origin.pairs) return py::none();
  const ham::RunSetup& s = memory.setup();
  return py::make_tuple(patternArray(sideRows(*origin.pairs, &ham::PatternPair::a, s.aLen), false),
                        patternArray(sideRows(*origin.pairs, &ham::PatternPair::b, s.bLen), false));
}

py::dict lastTraining(Memory& memory) {
  InterruptCheck interrupt;
  const ham::MatrixOrigin origin = withoutGil(interrupt, [&] { return memory.origin(); });
  py::dict result;
  result["converged"] = origin.converged;
  result["presentations"] = origin.presentations;
  result["r2"] = origin.r2;
  return result;
}

std::string memoryRepr(const Memory& memory) {
  const ham::RunSetup& s = memory.setup();
  return "hampa.Memory(" + std::to_string(s.aLen) + ", " + std::to_string(s.bLen) +
         ", beta=" + py::repr(py::float_(s.beta)).cast<std::string>() +
         ", limit=" + py::repr(py::float_(s.limit)).cast<std::string>() + ", option=" + std::to_string(s.transferOption) +
         ", unity=" + std::to_string(s.unity) + ", max_presentations=" + std::to_string(s.maxPresentations) + ")";
}

}  // namespace hampa
