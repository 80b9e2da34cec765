/*
 * Reads whole files in binary, so line ends arrive as they are stored, and words the failures of
 * the file functions.
 */
#include "ui/files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <system_error>
#include <utility>

namespace ham {
namespace {

std::error_code lastError() { return {errno, std::generic_category()}; }

}  // namespace

Status fileFailure(const std::string& path, const char* what, std::error_code error) {
  return Status::failure(path + ": cannot " + what + " (" + error.message() + ")", error, path);
}

Status readWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return fileFailure(path, "read", lastError());
  std::string contents;
  char buffer[64 * 1024];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  // Taken before fclose, which may change errno.
  const std::error_code error = lastError();
  std::fclose(file);
  if (failed) return fileFailure(path, "read", error);
  // The text is handed over only after an error-free read, so a failure halfway leaves the
  // caller's string alone.
  text = std::move(contents);
  return {};
}

}  // namespace ham
