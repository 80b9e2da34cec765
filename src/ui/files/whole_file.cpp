#include "ui/files/whole_file.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <system_error>
#include <utility>

#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace ham {
namespace {

std::string failure(const std::string& path, const char* what, std::error_code error) {
  return path + ": cannot " + what + " (" + error.message() + ")";
}

std::error_code lastError() { return {errno, std::generic_category()}; }

// Hands what the stream has buffered to the disk itself.
bool syncToDisk(std::FILE* file) {
  if (std::fflush(file) != 0) return false;
#ifdef _WIN32
  return _commit(_fileno(file)) == 0;
#else
  return fsync(fileno(file)) == 0;
#endif
}

}  // namespace

std::string readWholeFile(const std::string& path, std::string& text) {
  std::FILE* file = std::fopen(path.c_str(), "rb");
  if (file == nullptr) return failure(path, "read", lastError());
  std::string contents;
  char buffer[64 * 1024];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file)) > 0) contents.append(buffer, got);
  const bool failed = std::ferror(file) != 0;
  const std::error_code error = lastError();
  std::fclose(file);
  if (failed) return failure(path, "read", error);
  text = std::move(contents);
  return "";
}

std::string writeFileAtomically(const std::string& path, std::string_view text) {
  const std::string temporary = path + ".tmp";
  std::FILE* file = std::fopen(temporary.c_str(), "wb");
  if (file == nullptr) return failure(path, "write", lastError());
  bool written = std::fwrite(text.data(), 1, text.size(), file) == text.size() && syncToDisk(file);
  std::error_code error = lastError();
  if (std::fclose(file) != 0 && written) {
    written = false;
    error = lastError();
  }
  if (written) std::filesystem::rename(temporary, path, error);
  if (!written || error) {
    std::error_code ignored;
    std::filesystem::remove(temporary, ignored);
    return failure(path, "write", error);
  }
  return "";
}

}  // namespace ham
