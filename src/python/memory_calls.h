// The calls of hampa.Memory as the bindings make them: arguments checked and
// read from Python, the memory's work done without the GIL, its results
// given back as NumPy arrays and dicts of them.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/state/run_observer.h"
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

// Deletes a memory without the GIL: its slot takes the engine's lock.
struct ReleasingDelete {
  void operator()(Memory* memory) const {
    const py::gil_scoped_release release;
    delete memory;
  }
};
using MemoryHolder = std::unique_ptr<Memory, ReleasingDelete>;

// The methods of hampa.Memory (see docstrings.h).
TrainResult train(Memory& memory, const py::object& a, const py::object& b);
py::array recall(Memory& memory, const py::object& a);
py::array recallB(Memory& memory, const py::object& b);
py::dict settle(Memory& memory, const py::object& a);
py::dict noise(Memory& memory, std::int64_t k, std::int64_t samples, std::uint64_t seed, const std::string& direction);
py::dict capacity(Memory& memory, std::int64_t maxPairs, std::int64_t step, double density, std::uint64_t seed);
py::dict trace(Memory& memory, const py::object& a, std::int64_t rounds);
py::object energy(Memory& memory, const py::object& a, const py::object& b);
py::dict basins(Memory& memory, std::int64_t r, std::int64_t samples, std::uint64_t seed, std::int64_t rounds);
py::array weights(Memory& memory);
void setWeights(Memory& memory, const py::object& value);
py::object pairs(Memory& memory);
py::dict lastTraining(Memory& memory);
std::string memoryRepr(const Memory& memory);

}  // namespace hampa
