// The module's functions over pattern sets and working folders:
// hampa.load_pairs, hampa.save_pairs and hampa.solve (see docstrings.h).
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "python/memory_calls.h"
#include "python/path_files.h"

namespace hampa {

using Grid = std::optional<std::pair<std::int64_t, std::int64_t>>;

py::tuple loadPairs(const FilePath& path);
void savePairs(const FilePath& path, const py::object& a, const py::object& b, const Grid& aGrid,
               const Grid& bGrid);
SolveResult solve(const FilePath& folder, const py::object& a, const py::object& b, const Grid& aGrid,
                  const Grid& bGrid);

}  // namespace hampa
