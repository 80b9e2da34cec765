// The Python module hampa: the program's associative memory as NumPy calls.
#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>
#include <pybind11/stl.h>

#include <system_error>

#include "engine/analysis/progress.h"
#include "engine/analysis/recall_trace.h"
#include "output/errors.h"
#include "python/docstrings.h"
#include "python/memory_calls.h"
#include "python/memory_files.h"
#include "python/plot.h"
#include "python/set_calls.h"

namespace hampa {
namespace {

// The engine's errors as Python's.
void translateErrors(std::exception_ptr error) {
  // Rethrowing lets the catch clauses find the exception's type. They are tried from the top, so a
  // type has to stand above any base of its own. An exception that matches none leaves the
  // function, and pybind11 then offers it to the next translator.
  try {
    if (error) std::rethrow_exception(error);
  } catch (const ham::FloatError& e) {
    PyErr_SetString(PyExc_FloatingPointError, e.what());
  } catch (const ham::IoError& e) {
    PyErr_SetString(PyExc_OSError, e.what());
  } catch (const ham::AnalysisStopped& e) {
    // KeyboardInterrupt is not a subclass of Python's Exception, so a caller's "except Exception"
    // does not swallow a stopped analysis.
    PyErr_SetString(PyExc_KeyboardInterrupt, e.what());
  } catch (const ham::CommandError& e) {
    PyErr_SetString(PyExc_RuntimeError, e.what());
  } catch (const std::system_error& e) {
    // std::filesystem::filesystem_error derives from std::system_error and so becomes an OSError
    // here as well.
    PyErr_SetString(PyExc_OSError, e.what());
  }
}

}  // namespace
}  // namespace hampa

// The body runs when Python imports the module. Default arguments are turned into Python objects
// at that time, so a default must be of a type pybind11 can already convert when its def is
// reached.
PYBIND11_MODULE(hampa, m) {
  using namespace hampa;
  using namespace pybind11::literals;
  m.doc() = doc::kModule;
  m.attr("__version__") = HAM_VERSION;
  // pybind11 tries the translator registered last first, so this one comes before the built-in
  // one, which would make a std::system_error a RuntimeError.
  py::register_exception_translator(translateErrors);

  // With no init bound, Python code cannot construct a result itself. Read-only covers the
  // attributes: curve cannot be replaced, but the dict it gives is an ordinary one that can still
  // be changed.
  py::class_<TrainResult>(m, "TrainResult", doc::kTrainResult)
      .def_readonly("converged", &TrainResult::converged)
      .def_readonly("presentations", &TrainResult::presentations)
      .def_readonly("r2", &TrainResult::r2)
      .def_readonly("bit_errors", &TrainResult::bitErrors)
      .def_readonly("curve", &TrainResult::curve)
      .def("__repr__", [](const TrainResult& r) {
        // r2 goes through Python's float repr because std::to_string keeps six decimals:
        // 0.99999999 would read 1.000000.
        return "TrainResult(converged=" + std::string(r.converged ? "True" : "False") +
               ", presentations=" + std::to_string(r.presentations) +
               ", r2=" + py::repr(py::float_(r.r2)).cast<std::string>() +
               ", bit_errors=" + std::to_string(r.bitErrors) + ")";
      });
  // TrainResult has to be registered before this, as pybind11 looks up the base while it makes the
  // class. Python code can then use a SolveResult wherever it expects a TrainResult.
  py::class_<SolveResult, TrainResult>(m, "SolveResult", doc::kSolveResult)
      .def_readonly("status", &SolveResult::status)
      .def_readonly("weights", &SolveResult::weights);

  // With MemoryHolder as the holder, ReleasingDelete runs when Python drops its last reference.
  // The constructor, load, from_weights and unpickling return that same holder, so their memories
  // end the same way. __reduce__ is bound besides the pickle pair because object's __reduce_ex__
  // calls an overridden __reduce__, which brings pickle's protocols and copy to memoryReduce.
  py::class_<Memory, MemoryHolder>(m, "Memory", doc::kMemory)
      .def(py::init([](std::int64_t aLen, std::int64_t bLen, double beta, double limit, std::int64_t option,
                       std::int64_t unity, std::int64_t maxPresentations) {
             // Checked while the GIL is held, since a bad argument raises ValueError; only the
             // construction on the next line runs without it.
             const ham::RunSetup setup = checkedSetup(aLen, bLen, beta, limit, option, unity, maxPresentations);
             return builtWithoutGil([&] { return std::make_unique<Memory>(setup); });
           }),
           "a_len"_a, "b_len"_a, py::kw_only(), "beta"_a = kDefaultBeta, "limit"_a = kDefaultLimit,
           "option"_a = kDefaultOption, "unity"_a = kDefaultUnity, "max_presentations"_a = kDefaultMaxPresentations)
      .def_static("load",
                  [](const FilePath& path, std::optional<std::int64_t> aLen,
                     std::optional<std::int64_t> bLen, std::optional<double> beta, std::optional<double> limit,
                     std::optional<std::int64_t> option, std::optional<std::int64_t> unity,
                     std::int64_t maxPresentations) {
                    // The braces fill LoadArguments by position, so the order must follow its
                    // fields: aLen and bLen share a type, as do beta and limit, and a swap would
                    // still compile. An argument left as None arrives as an empty optional, which
                    // is how the call tells it from a given value.
                    return load(path, {aLen, bLen, beta, limit, option, unity, maxPresentations});
                  },
                  "path"_a, "a_len"_a = py::none(), "b_len"_a = py::none(), py::kw_only(), "beta"_a = py::none(),
                  "limit"_a = py::none(), "option"_a = py::none(), "unity"_a = py::none(),
                  "max_presentations"_a = kDefaultMaxPresentations, doc::kLoad)
      .def_static("from_weights", &fromWeights, "W"_a, py::kw_only(), "beta"_a = kDefaultBeta,
                  "limit"_a = kDefaultLimit, "option"_a = kDefaultOption, "unity"_a = kDefaultUnity,
                  "max_presentations"_a = kDefaultMaxPresentations, "A"_a = py::none(), "B"_a = py::none(),
                  doc::kFromWeights)
      .def_property_readonly("a_len", [](const Memory& memory) { return memory.setup().aLen; })
      .def_property_readonly("b_len", [](const Memory& memory) { return memory.setup().bLen; })
      .def_property_readonly("beta", [](const Memory& memory) { return memory.setup().beta; })
      .def_property_readonly("limit", [](const Memory& memory) { return memory.setup().limit; })
      .def_property_readonly("option", [](const Memory& memory) { return memory.setup().transferOption; })
      .def_property_readonly("unity", [](const Memory& memory) { return memory.setup().unity; })
      .def_property_readonly("max_presentations", [](const Memory& memory) { return memory.setup().maxPresentations; })
      .def_property("weights", &weights, &setWeights, doc::kWeights)
      .def("train", &train, "A"_a, "B"_a, py::kw_only(), "progress"_a = py::none(), "keep_weights"_a = false,
           doc::kTrain)
      .def("recall", &recall, "A"_a, py::kw_only(), "option"_a = py::none(), doc::kRecall)
      .def("recall_b", &recallB, "B"_a, py::kw_only(), "option"_a = py::none(), doc::kRecallB)
      .def("settle", &settle, "A"_a, py::kw_only(), "option"_a = py::none(), doc::kSettle)
      .def("noise", &noise, "k"_a, "samples"_a = 10000, "seed"_a = 1, "direction"_a = "a_to_b", py::kw_only(),
           "option"_a = py::none(), doc::kNoise)
      .def("capacity", &capacity, "max_pairs"_a, "step"_a = 1, "density"_a = 0.5, "seed"_a = 1, py::kw_only(),
           "option"_a = py::none(), doc::kCapacity)
      .def("trace", &trace, "A"_a, "rounds"_a = ham::kDefaultTraceRounds, py::kw_only(), "option"_a = py::none(),
           doc::kTrace)
      .def("energy", &energy, "A"_a, "B"_a, doc::kEnergy)
      .def("basins", &basins, "R"_a, "samples"_a = ham::BasinRequest{}.samples, "seed"_a = ham::BasinRequest{}.seed,
           "rounds"_a = ham::kDefaultTraceRounds, py::kw_only(), "option"_a = py::none(), doc::kBasins)
      .def_property_readonly("pairs", &pairs, doc::kPairs)
      .def_property_readonly("last_training", &lastTraining, doc::kLastTraining)
      .def("save", &save, "path"_a, doc::kSave)
      .def(py::pickle(&memoryState, &memoryFromState))
      .def("__reduce__", &memoryReduce)
      .def("__repr__", &memoryRepr);

  m.def("load_pairs", &loadPairs, "path"_a, doc::kLoadPairs);
  // A and B have no defaults, so leaving one out raises TypeError before savePairs runs, whereas
  // solve can be called with the folder alone. The grids are taken by name only.
  m.def("save_pairs", &savePairs, "path"_a, "A"_a, "B"_a, py::kw_only(), "a_grid"_a = py::none(),
        "b_grid"_a = py::none(), doc::kSavePairs);
  m.def("solve", &solve, "folder"_a, "A"_a = py::none(), "B"_a = py::none(), py::kw_only(), "a_grid"_a = py::none(),
        "b_grid"_a = py::none(), doc::kSolve);
  // This runs Python source during the import, so an error in its top-level statements would make
  // the import of hampa fail.
  addPlotModule(m);
}
