#include "python/path_files.h"

#include <cstring>
#include <system_error>

namespace hampa {

namespace py = pybind11;

namespace {

// path as Python names files: a str, undecodable bytes escaped.
py::object pythonName(const std::filesystem::path& path) {
  return py::module_::import("os").attr("fsdecode")(py::bytes(path.string()));
}

// The errno whose text is reason; 0 when none is.
int errnoOf(const std::string& reason) {
  for (int error = 1; error < 256; ++error) {
    if (std::generic_category().message(error) == reason) return error;
  }
  return 0;
}

}  // namespace

std::string pathName(const std::filesystem::path& path) { return path.string(); }

std::string readFileText(const std::filesystem::path& path) {
  const py::object file = py::module_::import("io").attr("open")(pythonName(path), "rb");
  py::object data;
  try {
    data = file.attr("read")();
  } catch (...) {
    file.attr("close")();
    throw;
  }
  file.attr("close")();
  return data.cast<std::string>();
}

void raiseOsError(const ham::Status& failure) {
  raiseOsError(failure, std::generic_category().message(failure.code()));
}

void raiseOsError(const ham::Status& failure, const std::string& text) {
  if (failure.code() == 0) {
    PyErr_SetString(PyExc_OSError, failure.message().c_str());
  } else if (failure.path().empty()) {
    PyErr_SetObject(PyExc_OSError, py::make_tuple(failure.code(), text).ptr());
  } else {
    PyErr_SetObject(PyExc_OSError, py::make_tuple(failure.code(), text, pythonName(failure.path())).ptr());
  }
  throw py::error_already_set();
}

void raiseFileFailure(const std::string& failure, const std::filesystem::path& path) {
  const std::size_t open = failure.rfind(" (");
  const int error = open == std::string::npos || failure.back() != ')'
                        ? 0
                        : errnoOf(failure.substr(open + 2, failure.size() - open - 3));
  raiseOsError(ham::Status::failure(failure, error, path.string()));
}

}  // namespace hampa
