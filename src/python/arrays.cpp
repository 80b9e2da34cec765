/*
 * Checks values that come from Python and turns them into C++ numbers and vectors, and turns
 * results back into NumPy arrays. An input array passes numbersArray, which settles that it holds
 * numbers, then a test of its shape, then flatValues, where NumPy converts it, and last a test of
 * its elements. Elements are tested in a 64-bit type before they are narrowed to 32 bits, so a
 * value out of range is refused and not wrapped. Bad shapes, ranges and contents surface as
 * ValueError, a wrong kind of object as TypeError.
 */
#include "python/arrays.h"

#include <cmath>
#include <limits>
#include <stdexcept>

namespace hampa {

std::string shapeText(const py::array& array) {
  std::string text = "(";
  for (py::ssize_t d = 0; d < array.ndim(); ++d) {
    if (d > 0) text += ", ";
    text += std::to_string(array.shape(d));
  }
  // One dimension is written as Python writes a tuple of one, "(5,)".
  return text + (array.ndim() == 1 ? ",)" : ")");
}

py::array numbersArray(const py::handle& value, const char* name) {
  py::array array;
  try {
    array = py::array::ensure(value);
  } catch (const py::error_already_set&) {
    array = py::array();
  }
  // A conversion that threw and one that gave nothing both end here; the Python error still set is
  // cleared before the new one is raised.
  if (!array) {
    PyErr_Clear();
    throw py::type_error(std::string(name) + " must be an array of numbers, not " +
                         std::string(py::str(py::type::handle_of(value).attr("__name__"))));
  }
  const char kind = array.dtype().kind();
  // Booleans, signed and unsigned integers and floats pass; complex numbers, strings and objects
  // do not.
  if (kind != 'b' && kind != 'i' && kind != 'u' && kind != 'f') {
    throw py::type_error(std::string(name) + " must hold numbers, not values of dtype " +
                         std::string(py::str(array.dtype())));
  }
  return array;
}

namespace {

// The elements of array (any shape) in C order as T, converted by NumPy.
template <typename T>
std::vector<T> flatValues(const py::array& array) {
  // The forcecast flag lets NumPy narrow values without complaint, so T must be wide enough for
  // the caller's own tests to see what was there.
  const auto converted = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(array);
  if (!converted) throw py::error_already_set();
  return std::vector<T>(converted.data(), converted.data() + converted.size());
}

}  // namespace

void valueError(const std::string& text) { throw py::value_error(text); }

std::uint64_t checkedSeed(const py::handle& value) {
  // Python's operator.index takes whole numbers, NumPy's included, and raises TypeError for a
  // float such as 3.0.
  const py::object whole = py::module_::import("operator").attr("index")(value);
  // Compared as Python integers, which have no upper limit, so 2**64 is refused here before the
  // cast could fail on it.
  if (whole < py::int_(0) || whole > py::int_(std::numeric_limits<std::uint64_t>::max())) {
    valueError("seed must be a whole number from 0 to 2**64 - 1, not " + py::repr(whole).cast<std::string>() + ".");
  }
  return whole.cast<std::uint64_t>();
}

std::int32_t checkedInt(std::int64_t value, const char* name, std::int64_t low, std::int64_t high) {
  if (value < low || value > high) {
    valueError(std::string(name) + " must be from " + std::to_string(low) + " to " + std::to_string(high) + ", not " +
               std::to_string(value) + ".");
  }
  // Keeps the value as long as low and high lie within 32 bits, which is up to the caller.
  return static_cast<std::int32_t>(value);
}

double checkedReal(double value, const char* name) {
  if (!std::isfinite(value)) valueError(std::string(name) + " must be a finite number, not " + std::to_string(value) + ".");
  return value;
}

PatternSource::PatternSource(const py::handle& value, const char* name, std::int32_t length, bool allowSingle,
                             std::int64_t maxRows)
    : array_(numbersArray(value, name)), name_(name), length_(length) {
  const std::string wanted = allowSingle ? "(" + std::to_string(length) + ",) or (N, " + std::to_string(length) + ")"
                                         : "(P, " + std::to_string(length) + ")";
  // A one-dimensional array is one pattern where allowSingle permits it; otherwise two dimensions
  // are required, the last of them length long.
  single_ = array_.ndim() == 1 && allowSingle;
  if (!(single_ || array_.ndim() == 2) || array_.shape(array_.ndim() - 1) != length) {
    valueError(name_ + " has shape " + shapeText(array_) + "; expected " + wanted + ".");
  }
  const py::ssize_t rows = single_ ? 1 : array_.shape(0);
  // Where a single pattern is allowed an array of no rows is too; otherwise at least one row is
  // needed.
  if (rows > maxRows || (!allowSingle && rows < 1)) {
    valueError(name_ + " holds " + std::to_string(rows) + " patterns; from " + (allowSingle ? "0" : "1") + " to " +
               std::to_string(maxRows) + " are allowed.");
  }
  rows_ = static_cast<std::size_t>(rows);
}

PatternRows PatternSource::read(std::size_t first, std::size_t count) const {
  // Slicing gives a view of the wanted rows, so a caller that goes block by block has just that
  // block converted.
  const py::array block = single_ ? array_
                                  : py::array(array_[py::slice(static_cast<py::ssize_t>(first),
                                                               static_cast<py::ssize_t>(first + count), 1)]);
  PatternRows rows{length_, {}};
  rows.values.reserve(count * static_cast<std::size_t>(length_));
  const auto misfit = [&](std::size_t k, const std::string& value) {
    // Counts from the start of the whole array, not of the block: with length 5, first 10 and k 7
    // the place is row 11, column 2.
    const std::size_t row = first + k / static_cast<std::size_t>(length_);
    const std::string column = std::to_string(k % static_cast<std::size_t>(length_));
    const std::string place = name_ + (single_ ? "[" + column + "]" : "[" + std::to_string(row) + ", " + column + "]");
    const std::string bipolar = value == "-1" || value == "-1.0"
                                    ? "; patterns of -1 and 1 become patterns of 0 and 1 as (" + name_ + " + 1) // 2"
                                    : "";
    valueError(name_ + " must hold only the values 0 and 1, and " + place + " is " + value + bipolar + ".");
  };
  if (block.dtype().kind() == 'f') {
    const std::vector<double> values = flatValues<double>(block);
    for (std::size_t k = 0; k < values.size(); ++k) {
      // NaN differs from both 0 and 1 and is refused as well; misfit throws, so the line below
      // sees just the two values.
      if (values[k] != 0.0 && values[k] != 1.0) misfit(k, py::repr(py::float_(values[k])).cast<std::string>());
      rows.values.push_back(values[k] == 1.0 ? 1 : 0);
    }
  } else {
    // Every integer but 0 and 1 stays something else in 64-bit two's complement.
    const std::vector<std::int64_t> values = flatValues<std::int64_t>(block);
    for (std::size_t k = 0; k < values.size(); ++k) {
      // The message takes the element from the block, not from the converted copy, where an
      // unsigned 2**64 - 1 would read -1 and bring the wrong hint.
      if (values[k] != 0 && values[k] != 1) misfit(k, py::str(block.attr("flat")[py::int_(k)]).cast<std::string>());
      rows.values.push_back(static_cast<std::int32_t>(values[k]));
    }
  }
  return rows;
}

PatternInput readPatterns(const py::handle& value, const char* name, std::int32_t length, bool allowSingle,
                          std::int64_t maxRows) {
  const PatternSource source(value, name, length, allowSingle, maxRows);
  return {source.read(0, source.rows()), source.single()};
}

std::vector<std::int32_t> readMatrix(const py::handle& value, const char* name, std::int32_t rows, std::int32_t cols) {
  const py::array array = numbersArray(value, name);
  if (array.ndim() != 2 || array.shape(0) != rows || array.shape(1) != cols) {
    valueError(std::string(name) + " has shape " + shapeText(array) + "; expected (" + std::to_string(rows) + ", " +
               std::to_string(cols) + ").");
  }
  std::vector<std::int32_t> cells;
  const auto outside = [&] {
    valueError(std::string(name) + " must hold whole numbers from -2147483648 to 2147483647.");
  };
  if (array.dtype().kind() == 'f') {
    for (const double v : flatValues<double>(array)) {
      // Written as a negated range so that NaN, which fails both comparisons, is refused; 2.5
      // passes the range but differs from its floor, 2. The cast below then has a value it can
      // hold.
      if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) ||
          v != std::floor(v)) {
        outside();
      }
      cells.push_back(static_cast<std::int32_t>(v));
    }
    return cells;
  }
  if (array.dtype().kind() == 'u') {
    // Read as unsigned: as signed 64-bit numbers 2**64 - 1 would become -1 and pass the range
    // test.
    for (const std::uint64_t v : flatValues<std::uint64_t>(array)) {
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) outside();
      cells.push_back(static_cast<std::int32_t>(v));
    }
    return cells;
  }
  // Signed integers and booleans come here, True as 1.
  for (const std::int64_t v : flatValues<std::int64_t>(array)) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) outside();
    cells.push_back(static_cast<std::int32_t>(v));
  }
  return cells;
}

py::array_t<std::uint8_t> patternArray(const PatternRows& rows, bool single) {
  const auto n = static_cast<py::ssize_t>(rows.rows());
  const auto length = static_cast<py::ssize_t>(rows.length);
  // The single form has room for one row, so rows must then hold no more than length values.
  py::array_t<std::uint8_t> out = single ? py::array_t<std::uint8_t>(length)
                                         : py::array_t<std::uint8_t>(std::vector<py::ssize_t>{n, length});
  std::uint8_t* data = out.mutable_data();
  for (std::size_t i = 0; i < rows.values.size(); ++i) data[i] = static_cast<std::uint8_t>(rows.values[i]);
  return out;
}

py::array_t<std::int32_t> matrixArray(const std::vector<std::int32_t>& cells, std::int32_t rows, std::int32_t cols) {
  py::array_t<std::int32_t> out(std::vector<py::ssize_t>{rows, cols});
  // Copies row by row in NumPy's default C order; cells must hold rows times cols values, since
  // more would run past the array and fewer leave elements unset.
  std::copy(cells.begin(), cells.end(), out.mutable_data());
  return out;
}

}  // namespace hampa
