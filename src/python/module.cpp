// The Python module hampa: the program's associative memory as NumPy calls.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <cmath>
#include <limits>
#include <optional>
#include <system_error>

#include "engine/files/setup.h"
#include "output/errors.h"
#include "python/arrays.h"
#include "python/docstrings.h"
#include "python/interrupt.h"
#include "python/memory.h"
#include "python/window_solve.h"
#include "ui/analysis/capacity.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/pattern_set_file.h"

namespace hampa {
namespace {

constexpr std::int64_t kInt32Max = std::numeric_limits<std::int32_t>::max();

// What train and solve give back.
struct TrainResult {
  bool converged = false;
  std::int32_t presentations = 0;
  double r2 = 0.0;
  std::int64_t bitErrors = 0;
  py::dict curve;
};

struct SolveResult : TrainResult {
  std::string status;
  py::object weights;
};

py::dict curveDict(const std::vector<ham::PresentationSummary>& points) {
  using Point = ham::PresentationSummary;
  py::dict curve;
  curve["presentation"] = column<std::int32_t>(points, [](const Point& p) { return p.presentation; });
  curve["correct"] = column<std::int32_t>(points, [](const Point& p) { return p.correct; });
  curve["bit_errors"] = column<std::int64_t>(points, [](const Point& p) { return p.bitErrors; });
  curve["r2"] = column<double>(points, [](const Point& p) { return p.r2; });
  return curve;
}

std::int32_t checkedInt(std::int64_t value, const char* name, std::int64_t low, std::int64_t high) {
  if (value < low || value > high) {
    valueError(std::string(name) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
               std::to_string(value) + ".");
  }
  return static_cast<std::int32_t>(value);
}

double checkedReal(double value, const char* name) {
  if (!std::isfinite(value)) valueError(std::string(name) + " must be a finite number, not " + std::to_string(value) + ".");
  return value;
}

void checkCells(std::int32_t aLen, std::int32_t bLen) {
  if (aLen * bLen > ham::kMaxSetupCells) {
    valueError("a_len x b_len = " + std::to_string(aLen) + " x " + std::to_string(bLen) + " = " +
               std::to_string(aLen * bLen) + " cells, more than the matrix's " + std::to_string(ham::kMaxSetupCells) +
               ".");
  }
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

// Runs work without the GIL (Python threads go on meanwhile), then raises
// the error that stopped it through interrupt, if one did.
template <typename Work>
auto withoutGil(InterruptCheck& interrupt, Work&& work) -> decltype(work()) {
  try {
    const py::gil_scoped_release release;
    return work();
  } catch (const ham::AnalysisStopped&) {
    if (!interrupt.interrupted()) throw;
    interrupt.restoreError();
    throw py::error_already_set();
  }
}

// Deletes a memory without the GIL: its slot takes the engine's lock.
struct ReleasingDelete {
  void operator()(Memory* memory) const {
    const py::gil_scoped_release release;
    delete memory;
  }
};
using MemoryHolder = std::unique_ptr<Memory, ReleasingDelete>;

// Patterns to recall: one, or a batch of any size.
PatternInput patternsToRecall(const py::object& value, const char* name, std::int32_t length) {
  return readPatterns(value, name, length, true, std::numeric_limits<std::int64_t>::max());
}

TrainResult train(Memory& memory, const py::object& a, const py::object& b) {
  const PatternInput as = readPatterns(a, "A", memory.setup().aLen, false, kMaxPairs);
  const PatternInput bs = readPatterns(b, "B", memory.setup().bLen, false, kMaxPairs);
  if (as.rows.rows() != bs.rows.rows()) {
    valueError("A holds " + std::to_string(as.rows.rows()) + " patterns and B " + std::to_string(bs.rows.rows()) +
               "; they must hold one per pair.");
  }
  InterruptCheck interrupt;
  const Training training = withoutGil(interrupt, [&] { return memory.train(as.rows, bs.rows, &interrupt); });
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

std::string memoryRepr(const Memory& memory) {
  const ham::RunSetup& s = memory.setup();
  return "hampa.Memory(" + std::to_string(s.aLen) + ", " + std::to_string(s.bLen) +
         ", beta=" + py::repr(py::float_(s.beta)).cast<std::string>() +
         ", limit=" + py::repr(py::float_(s.limit)).cast<std::string>() + ", option=" + std::to_string(s.transferOption) +
         ", unity=" + std::to_string(s.unity) + ", max_presentations=" + std::to_string(s.maxPresentations) + ")";
}

// The length of the patterns of the argument name, a (P, length) array.
std::int32_t sideLength(const py::handle& value, const char* name) {
  const py::array array = numbersArray(value, name);
  if (array.ndim() != 2) valueError(std::string(name) + " has shape " + shapeText(array) + "; expected (P, length).");
  return checkedInt(array.shape(1), (std::string("the length of the patterns of ") + name).c_str(), 1,
                    ham::kMaxSetupLength);
}

ham::GridShape gridOf(const std::optional<std::pair<std::int64_t, std::int64_t>>& grid, const char* name) {
  if (!grid) return {};
  return {checkedInt(grid->first, name, 1, ham::kMaxSetupLength), checkedInt(grid->second, name, 1,
                                                                              ham::kMaxSetupLength)};
}

// A and B as a pattern set, checked as its file would be read back.
ham::PatternSet patternSet(const py::handle& a, const py::handle& b,
                           const std::optional<std::pair<std::int64_t, std::int64_t>>& aGrid,
                           const std::optional<std::pair<std::int64_t, std::int64_t>>& bGrid) {
  ham::PatternSet set;
  set.a = {sideLength(a, "A"), gridOf(aGrid, "a_grid")};
  set.b = {sideLength(b, "B"), gridOf(bGrid, "b_grid")};
  for (const auto& [side, name] : {std::pair{set.a, 'A'}, std::pair{set.b, 'B'}}) {
    const std::string problem = ham::sideProblem(name, side);
    if (!problem.empty()) valueError(problem + ".");
  }
  const PatternInput as = readPatterns(a, "A", set.a.length, false, kMaxPairs);
  const PatternInput bs = readPatterns(b, "B", set.b.length, false, kMaxPairs);
  if (as.rows.rows() != bs.rows.rows()) valueError("A and B must hold the same number of patterns.");
  for (std::size_t k = 0; k < as.rows.rows(); ++k) {
    ham::PatternPair pair;
    for (std::int32_t i = 1; i <= set.a.length; ++i) pair.a[i] = as.rows.values[k * set.a.length + i - 1];
    for (std::int32_t i = 1; i <= set.b.length; ++i) pair.b[i] = bs.rows.values[k * set.b.length + i - 1];
    set.pairs.push_back(pair);
  }
  ham::PatternSet readBack;
  const std::string problem = ham::parsePatternSet(ham::patternSetText(set), "the pairs", readBack);
  if (!problem.empty()) valueError(problem + ".");
  return set;
}

py::tuple loadPairs(const std::string& path) {
  std::string text;
  const std::string failure = ham::readWholeFile(path, text);
  if (!failure.empty()) throw std::system_error(std::make_error_code(std::errc::io_error), failure);
  ham::PatternSet set;
  const std::string problem = ham::parsePatternSet(text, path, set);
  if (!problem.empty()) valueError(problem);
  PatternRows as{set.a.length, {}};
  PatternRows bs{set.b.length, {}};
  for (const ham::PatternPair& pair : set.pairs) {
    as.values.insert(as.values.end(), pair.a.begin() + 1, pair.a.begin() + 1 + set.a.length);
    bs.values.insert(bs.values.end(), pair.b.begin() + 1, pair.b.begin() + 1 + set.b.length);
  }
  return py::make_tuple(patternArray(as, false), patternArray(bs, false));
}

void savePairs(const std::string& path, const py::object& a, const py::object& b,
               const std::optional<std::pair<std::int64_t, std::int64_t>>& aGrid,
               const std::optional<std::pair<std::int64_t, std::int64_t>>& bGrid) {
  const std::string failure = ham::writePatternSetFile(path, patternSet(a, b, aGrid, bGrid));
  if (!failure.empty()) throw std::system_error(std::make_error_code(std::errc::io_error), failure);
}

SolveResult solve(const std::string& folder, const py::object& a, const py::object& b) {
  if (a.is_none() != b.is_none()) valueError("A and B must be given together.");
  std::optional<ham::PatternSet> set;
  if (!a.is_none()) set = patternSet(a, b, std::nullopt, std::nullopt);
  InterruptCheck interrupt;
  const WindowSolve run = withoutGil(interrupt, [&] { return solveInFolder(folder, set, &interrupt); });
  if (interrupt.interrupted()) {
    interrupt.restoreError();
    throw py::error_already_set();
  }
  if (!run.failure.empty()) throw ham::CommandError(run.failure);
  SolveResult result;
  result.converged = run.converged;
  result.presentations = run.presentations;
  result.r2 = run.r2;
  result.bitErrors = run.curve.empty() ? 0 : run.curve.back().bitErrors;
  result.curve = curveDict(run.curve);
  result.status = run.status;
  result.weights = matrixArray(run.weights, run.aLen, run.bLen);
  return result;
}

void translateErrors(std::exception_ptr error) {
  try {
    if (error) std::rethrow_exception(error);
  } catch (const ham::FloatError& e) {
    PyErr_SetString(PyExc_FloatingPointError, e.what());
  } catch (const ham::IoError& e) {
    PyErr_SetString(PyExc_OSError, e.what());
  } catch (const ham::AnalysisStopped& e) {
    PyErr_SetString(PyExc_KeyboardInterrupt, e.what());
  } catch (const ham::CommandError& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
  } catch (const std::system_error& e) {
    PyErr_SetString(PyExc_OSError, e.what());
  }
}

}  // namespace
}  // namespace hampa

PYBIND11_MODULE(hampa, m) {
  using namespace hampa;
  using namespace pybind11::literals;
  m.doc() = doc::kModule;
  py::register_exception_translator(translateErrors);

  py::class_<TrainResult>(m, "TrainResult", doc::kTrainResult)
      .def_readonly("converged", &TrainResult::converged)
      .def_readonly("presentations", &TrainResult::presentations)
      .def_readonly("r2", &TrainResult::r2)
      .def_readonly("bit_errors", &TrainResult::bitErrors)
      .def_readonly("curve", &TrainResult::curve)
      .def("__repr__", [](const TrainResult& r) {
        return "TrainResult(converged=" + std::string(r.converged ? "True" : "False") +
               ", presentations=" + std::to_string(r.presentations) +
               ", r2=" + py::repr(py::float_(r.r2)).cast<std::string>() + ")";
      });
  py::class_<SolveResult, TrainResult>(m, "SolveResult", doc::kSolveResult)
      .def_readonly("status", &SolveResult::status)
      .def_readonly("weights", &SolveResult::weights);

  py::class_<Memory, MemoryHolder>(m, "Memory", doc::kMemory)
      .def(py::init([](std::int64_t aLen, std::int64_t bLen, double beta, double limit, std::int64_t option,
                       std::int64_t unity, std::int64_t maxPresentations) {
             const ham::RunSetup setup = checkedSetup(aLen, bLen, beta, limit, option, unity, maxPresentations);
             const py::gil_scoped_release release;  // the memory takes the engine's lock
             return MemoryHolder(new Memory(setup));
           }),
           "a_len"_a, "b_len"_a, py::kw_only(), "beta"_a = 0.5, "limit"_a = 0.5, "option"_a = 1, "unity"_a = 10,
           "max_presentations"_a = 100)
      .def_property_readonly("a_len", [](const Memory& memory) { return memory.setup().aLen; })
      .def_property_readonly("b_len", [](const Memory& memory) { return memory.setup().bLen; })
      .def_property_readonly("beta", [](const Memory& memory) { return memory.setup().beta; })
      .def_property_readonly("limit", [](const Memory& memory) { return memory.setup().limit; })
      .def_property_readonly("option", [](const Memory& memory) { return memory.setup().transferOption; })
      .def_property_readonly("unity", [](const Memory& memory) { return memory.setup().unity; })
      .def_property_readonly("max_presentations", [](const Memory& memory) { return memory.setup().maxPresentations; })
      .def_property("weights", &weights, &setWeights, doc::kWeights)
      .def("train", &train, "A"_a, "B"_a, doc::kTrain)
      .def("recall", &recall, "A"_a, doc::kRecall)
      .def("recall_b", &recallB, "B"_a, doc::kRecallB)
      .def("settle", &settle, "A"_a, doc::kSettle)
      .def("noise", &noise, "k"_a, "samples"_a = 10000, "seed"_a = 1, "direction"_a = "a_to_b", doc::kNoise)
      .def("capacity", &capacity, "max_pairs"_a, "step"_a = 1, "density"_a = 0.5, "seed"_a = 1, doc::kCapacity)
      .def("__repr__", &memoryRepr);

  m.def("load_pairs", &loadPairs, "path"_a, doc::kLoadPairs);
  m.def("save_pairs", &savePairs, "path"_a, "A"_a, "B"_a, py::kw_only(), "a_grid"_a = py::none(),
        "b_grid"_a = py::none(), doc::kSavePairs);
  m.def("solve", &solve, "folder"_a, "A"_a = py::none(), "B"_a = py::none(), doc::kSolve);
}
