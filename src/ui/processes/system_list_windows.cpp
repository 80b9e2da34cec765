#ifdef _WIN32

#include <windows.h>
#include <tlhelp32.h>

#include <string>

#include "ui/processes/system_list.h"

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

std::string systemMessage(DWORD code) {
  char text[1024] = {};
  const DWORD length = FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr,
                                      code, 0, text, sizeof text, nullptr);
  return std::string(text, length);
}

class SnapshotProcessList : public ProcessList {
 public:
  // Tells only the file names: with owner and folder left empty, every
  // process of the program's name counts as a copy.
  bool list(std::vector<ProcessEntry>& processes, ProcessEntry& self, std::string& errorText) override {
    processes.clear();
    self = {};
    const SnapshotFunctions& functions = snapshotFunctions();
    if (!functions.available()) return true;
    HANDLE snapshot = functions.createSnapshot(kSnapAll, 0);
    if (snapshot == INVALID_HANDLE_VALUE) {
      errorText = systemMessage(GetLastError());
      return false;
    }
    // The 8-bit-character entry: 296 bytes in a 32-bit program, 304 in a 64-bit one.
    tagPROCESSENTRY32 entry{};
    entry.dwSize = sizeof entry;
    for (BOOL more = functions.first(snapshot, &entry); more; more = functions.next(snapshot, &entry)) {
      processes.push_back({entry.szExeFile, {}, {}});
    }
    CloseHandle(snapshot);
    return true;
  }
};

}  // namespace

std::unique_ptr<ProcessList> makeSystemProcessList() { return std::make_unique<SnapshotProcessList>(); }

}  // namespace ham

#endif  // _WIN32
