// The module's functions over pattern sets and working folders:
// hampa.load_pairs, hampa.save_pairs and hampa.solve (see docstrings.h).
#pragma once

#include <pybind11/pybind11.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>

#include "python/memory_calls.h"

namespace hampa {

using Grid = std::optional<std::pair<std::int64_t, std::int64_t>>;

py::tuple loadPairs(const std::filesystem::path& path);
void savePairs(const std::filesystem::path& path, const py::object& a, const py::object& b, const Grid& aGrid,
               const Grid& bGrid);
SolveResult solve(const std::filesystem::path& folder, const py::object& a, const py::object& b);

}  // namespace hampa
