// The careful whole-file write on Windows: a new file of a random name beside
// the target, committed to the disk, then ReplaceFileW over an existing
// target (which keeps its attributes and security) or MoveFileExW with write
// through for a new one.
#ifdef _WIN32

#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#include <windows.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <filesystem>
#include <random>

#include "output/system_path.h"
#include "ui/files/whole_file.h"

namespace ham {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }
std::error_code lastSystemError() { return {static_cast<int>(GetLastError()), std::system_category()}; }

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const unsigned int piece = text.size() > INT_MAX ? INT_MAX : static_cast<unsigned int>(text.size());
    const int wrote = _write(fd, text.data(), piece);
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// Makes a new file of a random name beside target; its descriptor, or -1.
int newTemporary(const fs::path& target, fs::path& temporary) {
  std::random_device device;
  std::mt19937_64 random((static_cast<std::uint64_t>(device()) << 32) ^ device() ^ GetTickCount64());
  for (int attempt = 0; attempt < 100; ++attempt) {
    wchar_t suffix[32];
    std::swprintf(suffix, 32, L".%012llx", static_cast<unsigned long long>(random() >> 16));
    temporary = target.parent_path() / (L"." + target.filename().wstring() + suffix);
    const int fd = _wopen(temporary.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY, _S_IREAD | _S_IWRITE);
    if (fd >= 0 || errno != EEXIST) return fd;
  }
  return -1;
}

}  // namespace

Status writeFileAtomically(const std::string& path, std::string_view text) {
  // Whole paths: the replace call wants the target's folder named.
  std::error_code error;
  const fs::path target = fs::absolute(systemPath(path), error);
  if (error) return fileFailure(path, "write", error);
  const DWORD attributes = GetFileAttributesW(target.c_str());
  const bool exists = attributes != INVALID_FILE_ATTRIBUTES;
  if (exists && (attributes & FILE_ATTRIBUTE_DIRECTORY) != 0) {
    return fileFailure(path, "write", std::make_error_code(std::errc::is_a_directory));
  }
  if (exists && (attributes & FILE_ATTRIBUTE_READONLY) != 0) {
    return Status::failure(path + ": cannot write (the file is read-only)", 0, path);
  }

  fs::path temporary;
  const int fd = newTemporary(target, temporary);
  if (fd < 0) return fileFailure(path, "write", lastError());
  bool written = writeAll(fd, text) && _commit(fd) == 0;
  error = lastError();
  if (_close(fd) != 0 && written) {
    written = false;
    error = lastError();
  }
  if (written) {
    const BOOL replaced =
        exists ? ReplaceFileW(target.c_str(), temporary.c_str(), nullptr, REPLACEFILE_IGNORE_MERGE_ERRORS, nullptr,
                              nullptr)
               : MoveFileExW(temporary.c_str(), target.c_str(), MOVEFILE_WRITE_THROUGH);
    if (!replaced) {
      written = false;
      error = lastSystemError();
    }
  }
  if (!written) {
    _wunlink(temporary.c_str());
    return fileFailure(path, "write", error);
  }
  return {};
}

}  // namespace ham

#endif  // _WIN32
