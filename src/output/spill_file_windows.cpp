#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <system_error>

#include "output/errors.h"
#include "output/spill_file.h"
#include "output/system_path.h"

namespace ham {
namespace {

// The system's last failure, of what, in the folder path ("" for the spill
// file itself): "WHAT: REASON".
[[noreturn]] void throwLastError(const std::string& what, const std::string& path = {}) {
  const std::error_code error(static_cast<int>(GetLastError()), std::system_category());
  throw CommandError(Status::failure(what + ": " + error.message(), error, path));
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
  const std::filesystem::path folder = temporaryFolder();
  wchar_t name[MAX_PATH];
  if (GetTempFileNameW(folder.c_str(), L"ham", 0, name) == 0) {
    throwLastError("log pane: cannot make a file in " + folder.string(), folder.string());
  }
  const HANDLE file = CreateFileW(name, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                                  FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
  if (file == INVALID_HANDLE_VALUE) {
    const DWORD error = GetLastError();
    DeleteFileW(name);
    SetLastError(error);
    throwLastError("log pane: cannot make a file in " + folder.string(), folder.string());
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
