// The files the module's path arguments name: str, bytes or os.PathLike, as
// FilePath takes them. A failure of the system raises Python's own OSError
// of its error code, so a caller can catch FileNotFoundError and the like.
#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>
#include <string>

#include "output/status.h"

namespace hampa {

// A path argument: str, bytes or os.PathLike, as Python's open takes them.
struct FilePath : std::filesystem::path {};

// path as the messages name it: the file system's bytes, as given.
std::string pathName(const std::filesystem::path& path);

// The whole file at path (readWholeFile, the GIL released meanwhile); a file
// that cannot be read raises the OSError of the read's failure
// (FileNotFoundError, PermissionError, IsADirectoryError ...: raiseOsError),
// with path as a str for its filename. Called with the GIL.
std::string readFileText(const std::filesystem::path& path);

// Raises the OSError of failure, a failed status: with the system's error
// code, OSError(code, text, path), which Python makes the subclass of the
// code (FileNotFoundError for ENOENT ...), text the system's text for the
// code and the failure's path as a str for its filename (none when it names
// no path); without a code, a bare OSError of its message. Called with the
// GIL.
[[noreturn]] void raiseOsError(const ham::Status& failure);

// As raiseOsError, with text in place of the system's text for the code.
[[noreturn]] void raiseOsError(const ham::Status& failure, const std::string& text);

}  // namespace hampa

namespace pybind11::detail {

// A FilePath from what os.fspath takes; a path holding a NUL byte, which no
// file has, raises ValueError as Python's open does.
template <>
struct type_caster<hampa::FilePath> {
  PYBIND11_TYPE_CASTER(hampa::FilePath, const_name("os.PathLike"));
  bool load(handle source, bool) {
    const object named = reinterpret_steal<object>(PyOS_FSPath(source.ptr()));
    if (!named) {
      PyErr_Clear();
      return false;
    }
    const std::string bytes = module_::import("os").attr("fsencode")(named).cast<std::string>();
    if (bytes.find('\0') != std::string::npos) throw value_error("embedded null byte");
    static_cast<std::filesystem::path&>(value) = bytes;
    return true;
  }
};

}  // namespace pybind11::detail
