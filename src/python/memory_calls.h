// The calls of hampa.Memory as the bindings make them: arguments checked and
// read from Python, the memory's work done without the GIL, its results
// given back as NumPy arrays and dicts of them.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/run_observer.h"
#include "python/interrupt.h"
#include "python/memory.h"

namespace hampa {

namespace py = pybind11;

// The parameters of a memory when the caller gives none.
inline constexpr double kDefaultBeta = 0.5;
inline constexpr double kDefaultLimit = 0.5;
inline constexpr std::int64_t kDefaultOption = 1;
inline constexpr std::int64_t kDefaultUnity = 10;
inline constexpr std::int64_t kDefaultMaxPresentations = 100;

// What train and solve give back.
struct TrainResult {
  bool converged = false;
  std::int32_t presentations = 0;
  double r2 = 0.0;
  std::int64_t bitErrors = 0;
  py::dict curve;
};

// What solve gives back besides.
struct SolveResult : TrainResult {
  std::string status;
  py::object weights;
};

// The series of a run as a dict of arrays: presentation, correct,
// bit_errors, r2.
py::dict curveDict(const std::vector<ham::PresentationSummary>& points);

// The memory's setup from the constructor's arguments; ValueError naming the
// argument that is out of range.
ham::RunSetup checkedSetup(std::int64_t aLen, std::int64_t bLen, double beta, double limit, std::int64_t option,
                           std::int64_t unity, std::int64_t maxPresentations);

// Pairs read from a caller's A and B (1 to 256 pairs of the memory's
// lengths), as a pattern set (pairSet); ValueError or TypeError naming the
// argument at fault.
ham::PatternSet readPairs(const ham::RunSetup& setup, const py::object& a, const py::object& b);

// Deletes a memory without the GIL: its slot takes the engine's lock. While
// the interpreter ends the memory is left to the process's end, as taking
// the GIL back would end this thread inside a destructor.
struct ReleasingDelete {
  void operator()(Memory* memory) const;
};
using MemoryHolder = std::unique_ptr<Memory, ReleasingDelete>;

// The memory make builds, built without the GIL (a memory takes the engine's
// lock) and handed to Python's holder with it.
template <typename Make>
MemoryHolder builtWithoutGil(Make make) {
  InterruptCheck interrupt;
  std::unique_ptr<Memory> memory = withoutGil(interrupt, make);
  return MemoryHolder(memory.release());
}

// The methods of hampa.Memory (see docstrings.h).
TrainResult train(Memory& memory, const py::object& a, const py::object& b, const py::object& progress,
                  bool keepWeights);
py::array recall(Memory& memory, const py::object& a, const std::optional<std::int64_t>& option);
py::array recallB(Memory& memory, const py::object& b, const std::optional<std::int64_t>& option);
py::dict settle(Memory& memory, const py::object& a, const std::optional<std::int64_t>& option);
py::dict noise(Memory& memory, std::int64_t k, std::int64_t samples, const py::object& seed, const std::string& direction,
               const std::optional<std::int64_t>& option);
py::dict capacity(Memory& memory, std::int64_t maxPairs, std::int64_t step, double density, const py::object& seed,
                  const std::optional<std::int64_t>& option);
py::dict trace(Memory& memory, const py::object& a, std::int64_t rounds, const std::optional<std::int64_t>& option);
py::object energy(Memory& memory, const py::object& a, const py::object& b);
py::dict basins(Memory& memory, std::int64_t r, std::int64_t samples, const py::object& seed, std::int64_t rounds,
                const std::optional<std::int64_t>& option);
py::array weights(Memory& memory);
void setWeights(Memory& memory, const py::object& value);
py::object pairs(Memory& memory);
py::dict lastTraining(Memory& memory);
std::string memoryRepr(const Memory& memory);

}  // namespace hampa
