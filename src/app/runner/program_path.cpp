/*
 * Asks the operating system for the running program's path and falls back to argv0.
 */
#include "app/runner/program_path.h"

#ifdef _WIN32
#include <windows.h>
#else
#include <unistd.h>
#endif

namespace ham {

std::string runningProgramPath(const char* argv0) {
  char path[4096];
#ifdef _WIN32
  const DWORD length = GetModuleFileNameA(nullptr, path, sizeof path);
  if (length > 0 && length < sizeof path) return std::string(path, length);
#else
  const ssize_t length = readlink("/proc/self/exe", path, sizeof path);
  // readlink adds no '\0' and cuts a long path silently, so a completely filled buffer counts as
  // failure.
  if (length > 0 && static_cast<std::size_t>(length) < sizeof path) {
    return std::string(path, static_cast<std::size_t>(length));
  }
#endif
  return argv0;
}

}  // namespace ham
