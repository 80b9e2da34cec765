#ifdef _WIN32

#include <windows.h>
#include <tlhelp32.h>

#include <cstdio>
#include <string>

#include "ui/files/text_lines.h"
#include "ui/processes/system_list.h"
#include "ui/processes/system_message.h"

namespace ham {

namespace {

// The snapshot functions of kernel32.dll, looked up by name at first use;
// each is null when the system lacks it.
struct SnapshotFunctions {
  using CreateSnapshot = HANDLE(WINAPI*)(DWORD, DWORD);
  using WalkProcesses = BOOL(WINAPI*)(HANDLE, tagPROCESSENTRY32*);
  CreateSnapshot createSnapshot = nullptr;
  WalkProcesses first = nullptr;
  WalkProcesses next = nullptr;

  SnapshotFunctions() {
    HMODULE kernel = GetModuleHandleA("kernel32.dll");
    if (kernel == nullptr) return;
    createSnapshot = lookUp<CreateSnapshot>(kernel, "CreateToolhelp32Snapshot");
    first = lookUp<WalkProcesses>(kernel, "Process32First");
    next = lookUp<WalkProcesses>(kernel, "Process32Next");
  }
  // The function of that name, through the generic function type so the
  // compiler accepts the change of signature.
  template <typename Function>
  static Function lookUp(HMODULE module, const char* name) {
    return reinterpret_cast<Function>(reinterpret_cast<void (*)()>(GetProcAddress(module, name)));
  }
  bool available() const { return createSnapshot != nullptr && first != nullptr && next != nullptr; }
};

const SnapshotFunctions& snapshotFunctions() {
  static const SnapshotFunctions functions;
  return functions;
}

constexpr DWORD kSnapAll = 15;  // heaps, processes, threads and modules

// The key of this process's working folder: a hash of its whole path, in
// lower case as Windows compares names.
std::string folderKey() {
  wchar_t folder[32768];
  const DWORD length = GetCurrentDirectoryW(32768, folder);
  if (length == 0 || length >= 32768) return "unknown";
  CharLowerBuffW(folder, length);
  const std::string bytes(reinterpret_cast<const char*>(folder), length * sizeof(wchar_t));
  char key[17];
  std::snprintf(key, sizeof key, "%016llx", static_cast<unsigned long long>(textHash(bytes)));
  return key;
}

// The name of the object by which process pid says it works in the folder
// of key; "Local" keeps it within the user's session.
std::string presenceName(DWORD pid, const std::string& key) {
  return "Local\\morv100g-" + std::to_string(pid) + "-" + key;
}

class SnapshotProcessList : public ProcessList {
 public:
  // Says for as long as the list lives (the program's whole run) that this
  // process works in its folder, by a named object that other copies find.
  SnapshotProcessList()
      : key_(folderKey()), presence_(CreateMutexA(nullptr, FALSE, presenceName(GetCurrentProcessId(), key_).c_str())) {}
  ~SnapshotProcessList() override {
    if (presence_ != nullptr) CloseHandle(presence_);
  }
  SnapshotProcessList(const SnapshotProcessList&) = delete;
  SnapshotProcessList& operator=(const SnapshotProcessList&) = delete;

  // The file names of the snapshot; a process that says it works in this
  // process's folder gets that folder, every other one none, so copies
  // count by folder (and, within the session, by user) as on Linux.
  Status list(std::vector<ProcessEntry>& processes, ProcessEntry& self) override {
    processes.clear();
    self = {};
    self.folder = key_;
    const SnapshotFunctions& functions = snapshotFunctions();
    if (!functions.available()) return {};
    HANDLE snapshot = functions.createSnapshot(kSnapAll, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return Status::failure(systemMessage(GetLastError()));
    // The 8-bit-character entry: 296 bytes in a 32-bit program, 304 in a 64-bit one.
    tagPROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = functions.first(snapshot, &entry); more; more = functions.next(snapshot, &entry)) {
      processes.push_back({entry.szExeFile, {}, worksHere(entry.th32ProcessID) ? key_ : std::string()});
    }
    CloseHandle(snapshot);
    return {};
  }

 private:
  bool worksHere(DWORD pid) const {
    HANDLE presence = OpenMutexA(SYNCHRONIZE, FALSE, presenceName(pid, key_).c_str());
    if (presence == nullptr) return false;
    CloseHandle(presence);
    return true;
  }

  std::string key_;
  HANDLE presence_;
};

}  // namespace

std::unique_ptr<ProcessList> makeSystemProcessList() { return std::make_unique<SnapshotProcessList>(); }

}  // namespace ham

#endif  // _WIN32
