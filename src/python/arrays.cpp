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
  return text + (array.ndim() == 1 ? ",)" : ")");
}

py::array numbersArray(const py::handle& value, const char* name) {
  py::array array;
  try {
    array = py::array::ensure(value);
  } catch (const py::error_already_set&) {
    array = py::array();
  }
  if (!array) {
    PyErr_Clear();
    throw py::type_error(std::string(name) + " must be an array of numbers, not " +
                         std::string(py::str(py::type::handle_of(value).attr("__name__"))));
  }
  const char kind = array.dtype().kind();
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
  const auto converted = py::array_t<T, py::array::c_style | py::array::forcecast>::ensure(array);
  if (!converted) throw py::error_already_set();
  return std::vector<T>(converted.data(), converted.data() + converted.size());
}

}  // namespace

void valueError(const std::string& text) { throw py::value_error(text); }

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

PatternInput readPatterns(const py::handle& value, const char* name, std::int32_t length, bool allowSingle,
                          std::int64_t maxRows) {
  const py::array array = numbersArray(value, name);
  const std::string wanted = allowSingle ? "(" + std::to_string(length) + ",) or (N, " + std::to_string(length) + ")"
                                         : "(P, " + std::to_string(length) + ")";
  const bool single = array.ndim() == 1 && allowSingle;
  if (!(single || array.ndim() == 2) || array.shape(array.ndim() - 1) != length) {
    valueError(std::string(name) + " has shape " + shapeText(array) + "; expected " + wanted + ".");
  }
  const py::ssize_t rows = single ? 1 : array.shape(0);
  if (rows > maxRows || (!allowSingle && rows < 1)) {
    valueError(std::string(name) + " holds " + std::to_string(rows) + " patterns; from " + (allowSingle ? "0" : "1") +
               " to " + std::to_string(maxRows) + " are allowed.");
  }
  PatternInput input;
  input.single = single;
  input.rows.length = length;
  input.rows.values.reserve(static_cast<std::size_t>(rows) * static_cast<std::size_t>(length));
  const auto misfit = [&] { valueError(std::string(name) + " must hold only the values 0 and 1."); };
  if (array.dtype().kind() == 'f') {
    for (const double v : flatValues<double>(array)) {
      if (v != 0.0 && v != 1.0) misfit();
      input.rows.values.push_back(v == 1.0 ? 1 : 0);
    }
  } else {
    // Every integer but 0 and 1 stays something else in 64-bit two's complement.
    for (const std::int64_t v : flatValues<std::int64_t>(array)) {
      if (v != 0 && v != 1) misfit();
      input.rows.values.push_back(static_cast<std::int32_t>(v));
    }
  }
  return input;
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
      if (!(v >= std::numeric_limits<std::int32_t>::min() && v <= std::numeric_limits<std::int32_t>::max()) ||
          v != std::floor(v)) {
        outside();
      }
      cells.push_back(static_cast<std::int32_t>(v));
    }
    return cells;
  }
  if (array.dtype().kind() == 'u') {
    for (const std::uint64_t v : flatValues<std::uint64_t>(array)) {
      if (v > static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())) outside();
      cells.push_back(static_cast<std::int32_t>(v));
    }
    return cells;
  }
  for (const std::int64_t v : flatValues<std::int64_t>(array)) {
    if (v < std::numeric_limits<std::int32_t>::min() || v > std::numeric_limits<std::int32_t>::max()) outside();
    cells.push_back(static_cast<std::int32_t>(v));
  }
  return cells;
}

py::array_t<std::uint8_t> patternArray(const PatternRows& rows, bool single) {
  const auto n = static_cast<py::ssize_t>(rows.rows());
  const auto length = static_cast<py::ssize_t>(rows.length);
  py::array_t<std::uint8_t> out = single ? py::array_t<std::uint8_t>(length)
                                         : py::array_t<std::uint8_t>(std::vector<py::ssize_t>{n, length});
  std::uint8_t* data = out.mutable_data();
  for (std::size_t i = 0; i < rows.values.size(); ++i) data[i] = static_cast<std::uint8_t>(rows.values[i]);
  return out;
}

py::array_t<std::int32_t> matrixArray(const std::vector<std::int32_t>& cells, std::int32_t rows, std::int32_t cols) {
  py::array_t<std::int32_t> out(std::vector<py::ssize_t>{rows, cols});
  std::copy(cells.begin(), cells.end(), out.mutable_data());
  return out;
}

}  // namespace hampa
