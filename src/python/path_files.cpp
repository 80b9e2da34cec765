/*
 * Reads whole files and turns failed statuses into Python's OSError. Both forms of raiseOsError
 * end in the one that takes a text, which picks the exception's arguments by whether the status
 * has a code and a path.
 */
#include "python/path_files.h"

#include <system_error>

#include "ui/files/whole_file.h"

namespace hampa {

namespace py = pybind11;

namespace {

// path as Python names files: a str, undecodable bytes escaped.
py::object pythonName(const std::filesystem::path& path) {
  // A std::string given straight to Python would be decoded as strict UTF-8 and could fail on a
  // file's name, so it goes as bytes.
  return py::module_::import("os").attr("fsdecode")(py::bytes(path.string()));
}

}  // namespace

std::string pathName(const std::filesystem::path& path) { return path.string(); }

std::string readFileText(const std::filesystem::path& path) {
  std::string text;
  ham::Status read;
  {
    // The inner block ends the release before raiseOsError touches Python objects.
    const py::gil_scoped_release released;
    read = ham::readWholeFile(pathName(path), text);
  }
  if (!read.ok()) raiseOsError(read);
  return text;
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

}  // namespace hampa
