#include "python/path_files.h"

namespace hampa {

namespace py = pybind11;

std::string pathName(const std::filesystem::path& path) { return path.string(); }

std::string readFileText(const std::filesystem::path& path) {
  const py::object name = py::module_::import("os").attr("fsdecode")(py::bytes(pathName(path)));
  const py::object file = py::module_::import("io").attr("open")(name, "rb");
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

void raiseFileFailure(const std::string& failure) {
  PyErr_SetString(PyExc_OSError, failure.c_str());
  throw py::error_already_set();
}

}  // namespace hampa
