#ifndef _WIN32

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "output/spill_file.h"

namespace ham {
namespace {

[[noreturn]] void throwFileError(int error, const std::string& what) {
  throw std::system_error(error, std::generic_category(), what);
}

// Calls transfer (pread or pwrite) on fd until size bytes at offset have
// moved from or to data. Raises std::system_error with what.
template <typename Transfer, typename Byte>
void transferAll(Transfer transfer, int fd, Byte* data, std::size_t size, std::uint64_t offset, const char* what) {
  while (size > 0) {
    const ssize_t moved = transfer(fd, data, size, static_cast<off_t>(offset));
    if (moved < 0 && errno == EINTR) continue;
    if (moved <= 0) throwFileError(moved == 0 ? EIO : errno, what);
    data += moved;
    size -= static_cast<std::size_t>(moved);
    offset += static_cast<std::uint64_t>(moved);
  }
}

}  // namespace

// A file without a name where the file system has such files (O_TMPFILE);
// elsewhere one is made and unlinked at once.
SpillFile makeSpillFile() {
  const std::string folder = std::filesystem::temp_directory_path().string();
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    std::string name = folder + "/ham-log-XXXXXX";
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) unlink(name.c_str());
  }
  if (fd < 0) throwFileError(errno, "log pane: cannot make a file in " + folder);
  return fd;
}

void writeSpill(SpillFile file, const char* data, std::size_t size, std::uint64_t offset, const char* what) {
  transferAll(pwrite, static_cast<int>(file), data, size, offset, what);
}

void readSpill(SpillFile file, char* data, std::size_t size, std::uint64_t offset, const char* what) {
  transferAll(pread, static_cast<int>(file), data, size, offset, what);
}

void closeSpillFile(SpillFile file) { close(static_cast<int>(file)); }

}  // namespace ham

#endif  // _WIN32
