/*
 * Lists the running programs on Linux by walking the numbered folders of /proc. For each process
 * the name comes from its exe link or, failing that, from its command line, and programFileName
 * cuts it down to the file name. Processes that yield no name are left out of the list.
 */
#ifndef _WIN32

#include <dirent.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <string>
#include <string_view>

#include "ui/instance_guard.h"
#include "ui/system_process_list.h"

namespace ham {

namespace {

constexpr std::string_view kDeletedSuffix = " (deleted)";

// /proc also holds entries such as "self" and "meminfo"; only names made entirely of digits are
// processes.
bool isProcessId(const char* name) {
  if (*name == '\0') return false;
  for (const char* p = name; *p != '\0'; ++p) {
    if (*p < '0' || *p > '9') return false;
  }
  return true;
}

// The executable's path from the exe link; empty when it cannot be read
// (another user's process, a kernel thread).
std::string linkedExecutable(const std::string& processDir) {
  char target[4096];
  const ssize_t length = readlink((processDir + "/exe").c_str(), target, sizeof target);
  if (length <= 0) return {};
  // readlink puts no terminating zero after the target, so the string is built from the returned
  // length.
  std::string path(target, static_cast<std::size_t>(length));
  // Linux adds this suffix to the link when the running file has been removed or replaced. Without
  // the cut, "/opt/prog (deleted)" would not compare equal to "prog" after the folder is stripped.
  if (path.size() > kDeletedSuffix.size() && path.ends_with(kDeletedSuffix)) {
    path.erase(path.size() - kDeletedSuffix.size());
  }
  return path;
}

// The first word of the command line, argv[0]; empty for a kernel thread.
std::string commandName(const std::string& processDir) {
  std::ifstream in(processDir + "/cmdline", std::ios::binary);
  std::string first;
  // The arguments in cmdline are separated by zero bytes, so reading up to the first one gives
  // argv[0].
  std::getline(in, first, '\0');
  return first;
}

std::string executableName(const char* pid) {
  const std::string processDir = std::string("/proc/") + pid;
  std::string path = linkedExecutable(processDir);
  if (path.empty()) path = commandName(processDir);
  return programFileName(path);
}

class ProcProcessList : public ProcessList {
 public:
  bool list(std::vector<std::string>& names, std::string& errorText) override {
    names.clear();
    DIR* proc = opendir("/proc");
    if (proc == nullptr) {
      errorText = std::strerror(errno);
      return false;
    }
    while (const dirent* entry = readdir(proc)) {
      if (!isProcessId(entry->d_name)) continue;
      std::string name = executableName(entry->d_name);
      if (!name.empty()) names.push_back(std::move(name));
    }
    closedir(proc);
    return true;
  }
};

}  // namespace

std::unique_ptr<ProcessList> makeSystemProcessList() { return std::make_unique<ProcProcessList>(); }

}  // namespace ham

#endif  // _WIN32
