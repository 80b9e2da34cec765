#ifndef _WIN32

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <string_view>

#include "ui/processes/instance_guard.h"
#include "ui/processes/system_list.h"

namespace ham {

namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

bool isProcessId(const char* name) {
  if (*name == '\0') return false;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
  }
  return true;
}

// The target of a link in the process's folder; empty when it cannot be read
// (another user's process, a kernel thread, a process that has ended).
std::string linkTarget(const std::string& processDir, const char* link) {
  char target[4096];
  const ssize_t length = readlink((processDir + "/" + link).c_str(), target, sizeof target);
  if (length <= 0) return {};
  return std::string(target, static_cast<std::size_t>(length));
}

// The executable's path from the exe link; empty when it cannot be read.
std::string linkedExecutable(const std::string& processDir) {
  std::string path = linkTarget(processDir, "exe");
  if (path.size() > kDeletedSuffix.size() && path.ends_with(kDeletedSuffix)) {
    path.erase(path.size() - kDeletedSuffix.size());
  }
  return path;
}

// The first word of the command line, argv[0]; empty for a kernel thread.
// Read with plain calls: a start reads it for every process whose exe link
// cannot be read.
std::string commandName(const std::string& processDir) {
  const int fd = open((processDir + "/cmdline").c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return {};
  char text[4096];
  const ssize_t length = read(fd, text, sizeof text);
  close(fd);
  if (length <= 0) return {};
  return std::string(text, strnlen(text, static_cast<std::size_t>(length)));
}

// The user the process runs as: the owner of its folder, as a decimal user
// id; empty when the process has ended.
std::string processOwner(const std::string& processDir) {
  struct stat info {};
  if (stat(processDir.c_str(), &info) != 0) return {};
  return std::to_string(info.st_uid);
}

// The entry of the process whose folder under /proc is called id ("self" for
// this process). The file name comes from the exe link, or from argv[0] when
// the link cannot be read; the working folder from the cwd link. A process
// without either (a kernel thread) gets an empty entry.
ProcessEntry processEntry(const char* id) {
  const std::string processDir = std::string("/proc/") + id;
  std::string path = linkedExecutable(processDir);
  if (path.empty()) path = commandName(processDir);
  if (path.empty()) return {};
  return {programFileName(path), processOwner(processDir), linkTarget(processDir, "cwd")};
}

class ProcProcessList : public ProcessList {
 public:
  Status list(std::vector<ProcessEntry>& processes, ProcessEntry& self) override {
    processes.clear();
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
      const int error = errno;
      return Status::failure(std::strerror(error), error, "/proc");
    }
    while (const dirent* entry = readdir(proc)) {
      if (!isProcessId(entry->d_name)) continue;
      ProcessEntry process = processEntry(entry->d_name);
      if (!process.fileName.empty()) processes.push_back(std::move(process));
    }
    closedir(proc);
    self = processEntry("self");
    return {};
  }
};

}  // namespace

std::unique_ptr<ProcessList> makeSystemProcessList() { return std::make_unique<ProcProcessList>(); }

}  // namespace ham

#endif  // _WIN32
