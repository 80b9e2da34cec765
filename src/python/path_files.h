// The files the module's path arguments name: str, bytes or os.PathLike, as
// FilePath takes them. Failures raise Python's
// own errors, so a caller can catch FileNotFoundError and the like.
#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>
#include <string>

namespace hampa {

// A path argument: str, bytes or os.PathLike, as Python's open takes them.
struct FilePath : std::filesystem::path {};

// path as the messages name it: the file system's bytes, as given.
std::string pathName(const std::filesystem::path& path);

// The whole file at path, read with Python's open, so that a file that cannot
// be read raises the OSError Python raises (FileNotFoundError,
// PermissionError, IsADirectoryError ...) with its errno, and path as a str
// for its filename. Called with the GIL.
std::string readFileText(const std::filesystem::path& path);

// Raises the OSError of errno error (FileNotFoundError for ENOENT ...) with
// the system's text for it and path as its filename. Called with the GIL.
[[noreturn]] void raiseOsError(int error, const std::filesystem::path& path);

// Raises the OSError of errno error with text instead of the system's.
[[noreturn]] void raiseOsError(int error, const std::string& text, const std::filesystem::path& path);

// Raises the OSError of failure, the sentence of a file operation of the
// program on path that failed ("PATH: cannot write (REASON)"): as
// raiseOsError with REASON's errno; a bare OSError of failure when REASON is
// no errno's text. Called with the GIL.
[[noreturn]] void raiseFileFailure(const std::string& failure, const std::filesystem::path& path);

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
