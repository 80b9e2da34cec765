#ifndef _WIN32

#include <fcntl.h>
#ifdef __linux__
#include <linux/falloc.h>
#endif
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <system_error>

#include "output/errors.h"
#include "output/spill_file.h"
#include "output/system_path.h"

namespace ham {
namespace {

// The failure errno error of what, in the folder path ("" for the spill
// file itself, which has no name): "WHAT: REASON".
[[noreturn]] void throwFileError(int error, const std::string& what, const std::string& path = {}) {
  throw CommandError(Status::failure(what + ": " + std::generic_category().message(error), error, path));
}

// Calls transfer (pread or pwrite) on fd until size bytes at offset have
// moved from or to data. Raises CommandError with what.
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

// Where the file system can, gives the file its disk space ahead of the
// writes, kReserveBytes at a time, beyond its end (the file's size stays
// what was written). A write into space the file already has costs the
// kernel less than one it must find room for page by page: on ext4 the
// window's long runs took 2 to 4 % less time. Nothing is reserved where the
// system cannot do it or the disk is full; the write then goes on as before
// and fails on its own if it must.
void reserveAhead(int fd, std::size_t size, std::uint64_t offset) {
#ifdef __linux__
  constexpr std::uint64_t kReserveBytes = 4 << 20;
  const std::uint64_t first = offset / kReserveBytes;
  const std::uint64_t last = (offset + size - 1) / kReserveBytes;
  if (offset % kReserveBytes != 0 && first == last) return;  // within space reserved before
  const std::uint64_t end = (last + 1) * kReserveBytes;
  fallocate(fd, FALLOC_FL_KEEP_SIZE, static_cast<off_t>(offset), static_cast<off_t>(end - offset));
#else
  (void)fd;
  (void)size;
  (void)offset;
#endif
}

}  // namespace

// A file without a name where the file system has such files (O_TMPFILE);
// elsewhere one is made and unlinked at once.
SpillFile makeSpillFile() {
  const std::string folder = temporaryFolder().string();
  int fd = open(folder.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd < 0 && (errno == EOPNOTSUPP || errno == EISDIR)) {
    std::string name = folder + "/ham-log-XXXXXX";
    fd = mkostemp(name.data(), O_CLOEXEC);
    if (fd >= 0) unlink(name.c_str());
  }
  if (fd < 0) throwFileError(errno, "log pane: cannot make a file in " + folder, folder);
  return fd;
}

void writeSpill(SpillFile file, const char* data, std::size_t size, std::uint64_t offset, const char* what) {
  if (size == 0) return;
  reserveAhead(static_cast<int>(file), size, offset);
  transferAll(pwrite, static_cast<int>(file), data, size, offset, what);
}

void readSpill(SpillFile file, char* data, std::size_t size, std::uint64_t offset, const char* what) {
  transferAll(pread, static_cast<int>(file), data, size, offset, what);
}

void closeSpillFile(SpillFile file) { close(static_cast<int>(file)); }

}  // namespace ham

#endif  // _WIN32
