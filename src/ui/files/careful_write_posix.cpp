// The careful whole-file write on Linux and other POSIX systems: mkstemp
// beside the target, the target's mode carried over, fsync of the data,
// rename over the target, fsync of the folder.
#ifndef _WIN32

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <filesystem>
#include <vector>

#include "ui/files/whole_file.h"

namespace ham {
namespace {

namespace fs = std::filesystem;

std::error_code lastError() { return {errno, std::generic_category()}; }

// The file a write to path lands in: path itself, or the end of the chain of
// symbolic links it starts (which need not exist yet).
fs::path writtenTarget(const fs::path& path, std::error_code& error) {
  fs::path target = path;
  for (int hop = 0; hop < 40; ++hop) {
    struct stat status {};
    if (lstat(target.c_str(), &status) != 0 || !S_ISLNK(status.st_mode)) return target;
    const fs::path link = fs::read_symlink(target, error);
    if (error) return target;
    target = link.is_absolute() ? link : target.parent_path() / link;
  }
  error = std::make_error_code(std::errc::too_many_symbolic_link_levels);
  return target;
}

// The mode a newly made file gets: 0666 less the process's umask.
mode_t newFileMode() {
  const mode_t mask = umask(0);
  umask(mask);
  return 0666 & ~mask;
}

bool writeAll(int fd, std::string_view text) {
  while (!text.empty()) {
    const ssize_t wrote = write(fd, text.data(), text.size());
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote <= 0) return false;
    text.remove_prefix(static_cast<std::size_t>(wrote));
  }
  return true;
}

// Hands the folder's entries (the rename) to the disk.
void syncFolder(const fs::path& folder) {
  const int fd = open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  fsync(fd);
  close(fd);
}

}  // namespace

Status writeFileAtomically(const std::string& path, std::string_view text) {
  std::error_code error;
  const fs::path target = writtenTarget(path, error);
  if (error) return fileFailure(path, "write", error);

  mode_t mode = newFileMode();
  struct stat status {};
  if (stat(target.c_str(), &status) == 0) {
    if (S_ISDIR(status.st_mode)) return fileFailure(path, "write", std::make_error_code(std::errc::is_a_directory));
    if ((status.st_mode & 0222) == 0) return Status::failure(path + ": cannot write (the file is read-only)", 0, path);
    mode = status.st_mode & 07777;
  }

  const fs::path folder = target.parent_path();
  std::string leaf = target.filename().string();  // put together in place: GCC 12 sees a false overlap in "." + ...
  leaf.insert(0, 1, '.');
  leaf += ".XXXXXX";
  std::string name = (folder / leaf).string();
  std::vector<char> temporary(name.begin(), name.end());
  temporary.push_back('\0');
  const int fd = mkostemp(temporary.data(), O_CLOEXEC);
  if (fd < 0) return fileFailure(path, "write", lastError());

  bool written = writeAll(fd, text) && fchmod(fd, mode) == 0 && fsync(fd) == 0;
  error = lastError();
  if (close(fd) != 0 && written) {
    written = false;
    error = lastError();
  }
  if (written && rename(temporary.data(), target.c_str()) != 0) {
    written = false;
    error = lastError();
  }
  if (!written) {
    unlink(temporary.data());
    return fileFailure(path, "write", error);
  }
  syncFolder(folder);
  return {};
}

}  // namespace ham

#endif  // _WIN32
