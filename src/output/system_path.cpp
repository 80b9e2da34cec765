/*
 * Turns a name into a path of the file system and finds the temporary folder, its absence raised
 * as CommandError.
 */
#include "output/system_path.h"

#include "output/errors.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace ham {

std::filesystem::path systemPath(const std::string& name) {
#ifdef _WIN32
  // This call has no output buffer and returns the length needed; an empty name gives 0 and so an
  // empty path.
  const int size = MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(size), L'\0');
  MultiByteToWideChar(CP_ACP, 0, name.data(), static_cast<int>(name.size()), wide.data(), size);
  return std::filesystem::path(wide);
#else
  return std::filesystem::path(name);
#endif
}

std::filesystem::path temporaryFolder() {
  try {
    return std::filesystem::temp_directory_path();
  } catch (const std::filesystem::filesystem_error& error) {
    throw CommandError(Status::failure(error.what(), error.code(), error.path1().string()));
  }
}

}  // namespace ham
