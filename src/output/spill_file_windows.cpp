#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "output/spill_file.h"

namespace ham {
namespace {

[[noreturn]] void throwLastError(const std::string& what) {
  throw std::system_error(static_cast<int>(GetLastError()), std::system_category(), what);
}

HANDLE handleOf(SpillFile file) { return reinterpret_cast<HANDLE>(file); }

// The part of size one ReadFile or WriteFile call takes.
DWORD pieceOf(std::size_t size) { return static_cast<DWORD>(std::min<std::size_t>(size, 1u << 30)); }

OVERLAPPED at(std::uint64_t offset) {
  OVERLAPPED position{};
  position.Offset = static_cast<DWORD>(offset);
  position.OffsetHigh = static_cast<DWORD>(offset >> 32);
  return position;
}

}  // namespace

// A fresh file of a unique name, opened so that the system deletes it when
// the last handle closes, whatever way the program ends.
SpillFile makeSpillFile() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path();
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"ham", 0, name) == 0) {
    throwLastError("log pane: cannot make a file in " + folder.string());
  }
  const HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    DeleteFileW(name);
    SetLastError(error);
    throwLastError("log pane: cannot make a file in " + folder.string());
  }
  return reinterpret_cast<SpillFile>(file);
}

void writeSpill(SpillFile file, const char* data, std::size_t size, std::uint64_t offset, const char* what) {
  while (size > 0) {
    OVERLAPPED position = at(offset);
    DWORD moved = 0;
    if (!WriteFile(handleOf(file), data, pieceOf(size), &moved, &position) || moved == 0) throwLastError(what);
    data += moved;
    size -= moved;
    offset += moved;
  }
}

void readSpill(SpillFile file, char* data, std::size_t size, std::uint64_t offset, const char* what) {
  while (size > 0) {
    OVERLAPPED position = at(offset);
    DWORD moved = 0;
    if (!ReadFile(handleOf(file), data, pieceOf(size), &moved, &position)) throwLastError(what);
    if (moved == 0) {
      SetLastError(ERROR_HANDLE_EOF);
      throwLastError(what);
    }
    data += moved;
    size -= moved;
    offset += moved;
  }
}

void closeSpillFile(SpillFile file) { CloseHandle(handleOf(file)); }

}  // namespace ham

#endif  // _WIN32
