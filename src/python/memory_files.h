// The calls of hampa.Memory that keep a memory beyond its process: save and
// load through the program's memory file (.hamm) and classic matrix file
// (.wmat1), a memory made of weights, and the state pickle and copy use.
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>

#include "python/memory_calls.h"
#include "python/path_files.h"

namespace hampa {

// The parameters of Memory.load: for a classic matrix file, which holds
// none, the lengths and the setup's values (missing values as Memory's
// defaults); a memory file holds its own and takes only max_presentations.
struct LoadArguments {
  std::optional<std::int64_t> aLen;
  std::optional<std::int64_t> bLen;
  std::optional<double> beta;
  std::optional<double> limit;
  std::optional<std::int64_t> option;
  std::optional<std::int64_t> unity;
  std::int64_t maxPresentations = kDefaultMaxPresentations;
};

// The methods of hampa.Memory (see docstrings.h).
void save(Memory& memory, const FilePath& path);
MemoryHolder load(const FilePath& path, const LoadArguments& arguments);
MemoryHolder fromWeights(const py::object& weights, double beta, double limit, std::int64_t option,
                         std::int64_t unity, std::int64_t maxPresentations, const py::object& a,
                         const py::object& b);

// The memory as pickle keeps it: its memory file's text, and MAX
// Presentations, which that file does not hold.
py::tuple memoryState(Memory& memory);

// The memory of a state memoryState gave; ValueError for anything else.
MemoryHolder memoryFromState(const py::tuple& state);

// How pickle and copy rebuild self, at every protocol: a new Memory of
// self's class given memoryState(self) (protocols 0 and 1 would otherwise
// build it as a plain object, which pybind11 cannot hold).
py::tuple memoryReduce(const py::object& self);

}  // namespace hampa
