// NumPy arrays in and out of the module: patterns of 0 and 1 checked and
// read into rows, tables and matrices given back as arrays. A check that
// fails raises ValueError or TypeError with a sentence naming the argument.
#pragma once

#include <pybind11/numpy.h>
#include <pybind11/pybind11.h>

#include <cstdint>
#include <string>
#include <vector>

#include "python/pattern_rows.h"

namespace hampa {

namespace py = pybind11;

// The largest number of pairs a set holds (the window's table).
inline constexpr std::int64_t kMaxPairs = 256;

// Patterns read from a caller's argument.
struct PatternInput {
  PatternRows rows;
  bool single = false;  // a 1-D argument: one pattern
};

// value as an array of numbers (bools, integers or reals); TypeError naming
// name for anything else.
py::array numbersArray(const py::handle& value, const char* name);

// The shape of array as Python writes it: "(3, 9)", "(9,)".
std::string shapeText(const py::array& array);

// Patterns a caller gave, checked for their shape and read a block of rows
// at a time (so a batch of millions never exists in the engine's form all at
// once).
class PatternSource {
 public:
  // name (an array or anything NumPy turns into one) as patterns of length
  // elements: shape (length,) when one is allowed (allowSingle), else
  // (P, length); P from 0 (allowEmpty) or 1 up to maxRows. TypeError for
  // something that holds no numbers, ValueError for a wrong shape.
  PatternSource(const py::handle& value, const char* name, std::int32_t length, bool allowSingle,
                std::int64_t maxRows);

  bool single() const { return single_; }
  std::size_t rows() const { return rows_; }

  // Rows first .. first + count - 1, every value 0 or 1 (bools, integers, or
  // reals that are exactly 0.0 or 1.0); ValueError naming the first other
  // value and its place. Called with the GIL.
  PatternRows read(std::size_t first, std::size_t count) const;

 private:
  py::array array_;
  std::string name_;
  std::int32_t length_;
  bool single_;
  std::size_t rows_;
};

// All the patterns of PatternSource(value, name, length, allowSingle,
// maxRows) at once.
PatternInput readPatterns(const py::handle& value, const char* name, std::int32_t length, bool allowSingle,
                          std::int64_t maxRows);

// Reads name as a matrix of shape (rows, cols) of integers within 32 bits.
std::vector<std::int32_t> readMatrix(const py::handle& value, const char* name, std::int32_t rows, std::int32_t cols);

// rows as a uint8 array: (P, length), or (length,) for a single pattern.
py::array_t<std::uint8_t> patternArray(const PatternRows& rows, bool single);

// The column get(row) of rows as a 1-D array of T.
template <typename T, typename Row, typename Get>
py::array_t<T> column(const std::vector<Row>& rows, Get get) {
  py::array_t<T> out(static_cast<py::ssize_t>(rows.size()));
  auto view = out.template mutable_unchecked<1>();
  for (std::size_t i = 0; i < rows.size(); ++i) view(static_cast<py::ssize_t>(i)) = static_cast<T>(get(rows[i]));
  return out;
}

// cells (rows x cols, row by row) as an int32 array of that shape.
py::array_t<std::int32_t> matrixArray(const std::vector<std::int32_t>& cells, std::int32_t rows, std::int32_t cols);

// Raises ValueError with text.
[[noreturn]] void valueError(const std::string& text);

// A seed as the engine's random streams take it: a whole number from 0 to
// 2**64 - 1 (TypeError for anything else, ValueError outside that range).
std::uint64_t checkedSeed(const py::handle& value);

// value as a 32-bit integer; ValueError naming name when it lies outside
// low..high.
std::int32_t checkedInt(std::int64_t value, const char* name, std::int64_t low, std::int64_t high);

// value when it is finite; else ValueError naming name.
double checkedReal(double value, const char* name);

}  // namespace hampa
