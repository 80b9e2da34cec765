// The files the module's path arguments name: str, bytes or os.PathLike, as
// pybind11 turns them into a std::filesystem::path. Failures raise Python's
// own errors, so a caller can catch FileNotFoundError and the like.
#pragma once

#include <pybind11/pybind11.h>

#include <filesystem>
#include <string>

namespace hampa {

// path as the messages name it: the file system's bytes, as given.
std::string pathName(const std::filesystem::path& path);

// The whole file at path, read with Python's open, so that a file that cannot
// be read raises the OSError Python raises (FileNotFoundError,
// PermissionError, IsADirectoryError ...) with its errno, and path as a str
// for its filename. Called with the GIL.
std::string readFileText(const std::filesystem::path& path);

// Raises OSError whose message is failure, the sentence of a file operation
// of the program that failed ("PATH: cannot write (REASON)"). Called with the
// GIL.
[[noreturn]] void raiseFileFailure(const std::string& failure);

}  // namespace hampa
