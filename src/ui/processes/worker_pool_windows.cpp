#ifdef _WIN32

#include <windows.h>

#include <algorithm>
#include <utility>

#include "output/errors.h"
#include "ui/processes/system_message.h"
#include "ui/processes/worker_processes.h"

namespace ham {
namespace {

// The system's reason for the last failure, without its line end or full
// stop.
std::string lastFailure() {
  const DWORD code = GetLastError();
  std::string text = systemMessage(code);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r' || text.back() == '.' || text.back() == ' ')) {
    text.pop_back();
  }
  return text.empty() ? "system error " + std::to_string(code) : text;
}

[[noreturn]] void cannotStart() { throw CommandError("cannot start a worker: " + lastFailure()); }

[[noreturn]] void workerEnded() { throw CommandError("a worker ended before its work was done"); }

// A handle closed with its owner.
class Handle {
 public:
  Handle() = default;
  explicit Handle(HANDLE handle) : handle_(handle == INVALID_HANDLE_VALUE ? nullptr : handle) {}
  ~Handle() { reset(); }
  Handle(Handle&& other) noexcept : handle_(std::exchange(other.handle_, nullptr)) {}
  Handle& operator=(Handle&& other) noexcept {
    std::swap(handle_, other.handle_);
    return *this;
  }

  HANDLE get() const { return handle_; }
  void reset() {
    if (handle_ != nullptr) CloseHandle(handle_);
    handle_ = nullptr;
  }

 private:
  HANDLE handle_ = nullptr;
};

// Writes all of text to file; false when its reader is gone.
bool writeAll(HANDLE file, const std::string& text) {
  std::size_t sent = 0;
  while (sent < text.size()) {
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(text.size() - sent, 1u << 20));
    DWORD moved = 0;
    if (!WriteFile(file, text.data() + sent, piece, &moved, nullptr)) return false;
    sent += moved;
  }
  return true;
}

// The full path of this program's file.
std::wstring programFile() {
  std::wstring path(32768, L'\0');
  const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
  if (length == 0 || length >= path.size()) cannotStart();
  path.resize(length);
  return path;
}

// A pipe name that no other pipe of this system has.
std::wstring freshPipeName() {
  static LONG made = 0;
  return L"\\\\.\\pipe\\ham-worker-" + std::to_wstring(GetCurrentProcessId()) + L"-" +
         std::to_wstring(InterlockedIncrement(&made));
}

// The two ends of a pipe that a worker inherits as its standard input and
// output, closed here once it has them.
struct ChildEnds {
  Handle input;
  Handle output;
};

struct Worker {
  Handle process;
  Handle input;            // the parent's end of the worker's standard input
  Handle output;           // the parent's end of its standard output, read overlapped
  OVERLAPPED reading{};    // the read under way on output, while pending
  bool pending = false;
  char bytes[4096];        // what that read fills
  LineBuffer lines;        // text received, not yet a whole line
  std::size_t busy = 0;    // items given and not yet answered
};

// Workers that are this program started again. Each reads the work line and
// its items from an anonymous pipe on its standard input, and answers on a
// named pipe whose end here is read overlapped; every read reports to one
// completion port, which receive waits on.
class ProgramWorkers : public WorkerProcesses {
 public:
  ProgramWorkers(std::size_t count, const WorkerTask& task)
      : port_(CreateIoCompletionPort(INVALID_HANDLE_VALUE, nullptr, 0, 1)) {
    try {
      if (port_.get() == nullptr) cannotStart();
      const std::wstring program = programFile();
      for (std::size_t w = 0; w < count; ++w) start(program, task.option);
      // Sent once all are started, so that they start side by side.
      const std::string workLine = task.workLine() + "\n";
      for (const auto& worker : workers_) {
        if (!writeAll(worker->input.get(), workLine)) workerEnded();
      }
    } catch (...) {
      end();
      throw;
    }
  }
  ~ProgramWorkers() override { end(); }
  ProgramWorkers(const ProgramWorkers&) = delete;
  ProgramWorkers& operator=(const ProgramWorkers&) = delete;

  std::size_t size() const override { return workers_.size(); }

  void give(std::size_t worker, std::size_t item) override {
    if (!writeAll(workers_[worker]->input.get(), itemLine(item))) workerEnded();
    ++workers_[worker]->busy;
  }

  std::vector<WorkerLine> receive(int timeoutMs) override {
    DWORD moved = 0;
    ULONG_PTR key = 0;
    OVERLAPPED* finished = nullptr;
    const BOOL read = GetQueuedCompletionStatus(port_.get(), &moved, &key, &finished, static_cast<DWORD>(timeoutMs));
    if (finished == nullptr) {
      if (GetLastError() == WAIT_TIMEOUT) return {};
      throw CommandError("cannot wait for the workers: " + lastFailure());
    }
    Worker& worker = *workers_.at(key);
    worker.pending = false;
    if (!read) workerEnded();  // its end of the pipe closed
    worker.lines.append(worker.bytes, moved);
    std::vector<WorkerLine> lines;
    for (std::string line; worker.lines.take(line); --worker.busy) lines.push_back({key, std::move(line)});
    startReading(worker);
    return lines;
  }

 private:
  void start(const std::wstring& program, const std::string& option) {
    auto worker = std::make_unique<Worker>();
    const ChildEnds child = makePipes(*worker);
    // Only these two ends go to the worker. It gets no console at all, so no
    // window and no console host that could outlive it.
    HANDLE inherited[2] = {child.input.get(), child.output.get()};
    SIZE_T size = 0;
    InitializeProcThreadAttributeList(nullptr, 1, 0, &size);
    std::vector<char> attributeBytes(size);
    const auto attributes = reinterpret_cast<LPPROC_THREAD_ATTRIBUTE_LIST>(attributeBytes.data());
    if (!InitializeProcThreadAttributeList(attributes, 1, 0, &size)) cannotStart();
    STARTUPINFOEXW startup{};
    startup.StartupInfo.cb = sizeof startup;
    startup.StartupInfo.dwFlags = STARTF_USESTDHANDLES;
    startup.StartupInfo.hStdInput = child.input.get();
    startup.StartupInfo.hStdOutput = child.output.get();
    startup.lpAttributeList = attributes;
    std::wstring commandLine = L"\"" + program + L"\" " + std::wstring(option.begin(), option.end());
    PROCESS_INFORMATION started{};
    const bool made =
        UpdateProcThreadAttribute(attributes, 0, PROC_THREAD_ATTRIBUTE_HANDLE_LIST, inherited, sizeof inherited,
                                  nullptr, nullptr) &&
        CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE,
                       DETACHED_PROCESS | EXTENDED_STARTUPINFO_PRESENT, nullptr, nullptr, &startup.StartupInfo,
                       &started);
    const DWORD failure = GetLastError();
    DeleteProcThreadAttributeList(attributes);
    if (!made) {
      SetLastError(failure);
      cannotStart();
    }
    CloseHandle(started.hThread);
    worker->process = Handle(started.hProcess);
    workers_.push_back(std::move(worker));
    if (CreateIoCompletionPort(workers_.back()->output.get(), port_.get(), workers_.size() - 1, 0) == nullptr) {
      cannotStart();
    }
    startReading(*workers_.back());
  }

  // The worker's two pipes: their ends here in worker, the ends it
  // inherits returned.
  static ChildEnds makePipes(Worker& worker) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    ChildEnds child;
    HANDLE reading = nullptr;
    HANDLE writing = nullptr;
    if (!CreatePipe(&reading, &writing, &inheritable, 0)) cannotStart();
    child.input = Handle(reading);
    worker.input = Handle(writing);
    if (!SetHandleInformation(writing, HANDLE_FLAG_INHERIT, 0)) cannotStart();
    const std::wstring name = freshPipeName();
    worker.output = Handle(CreateNamedPipeW(name.c_str(), PIPE_ACCESS_INBOUND | FILE_FLAG_OVERLAPPED | FILE_FLAG_FIRST_PIPE_INSTANCE,
                                            PIPE_TYPE_BYTE | PIPE_READMODE_BYTE | PIPE_WAIT | PIPE_REJECT_REMOTE_CLIENTS,
                                            1, 0, 1u << 16, 0, nullptr));
    if (worker.output.get() == nullptr) cannotStart();
    child.output = Handle(CreateFileW(name.c_str(), GENERIC_WRITE, 0, &inheritable, OPEN_EXISTING, 0, nullptr));
    if (child.output.get() == nullptr) cannotStart();
    return child;
  }

  // Starts the next read of worker's answers; it reports to the port.
  void startReading(Worker& worker) {
    worker.reading = OVERLAPPED{};
    if (!ReadFile(worker.output.get(), worker.bytes, sizeof worker.bytes, nullptr, &worker.reading) &&
        GetLastError() != ERROR_IO_PENDING) {
      workerEnded();
    }
    worker.pending = true;
  }

  void end() {
    for (const auto& worker : workers_) {
      worker->input.reset();  // an idle worker sees the end of its input and ends
      if (worker->busy > 0) TerminateProcess(worker->process.get(), 1);
    }
    for (const auto& worker : workers_) {
      WaitForSingleObject(worker->process.get(), INFINITE);
      if (worker->pending) {  // the read may write into worker until it is over
        CancelIoEx(worker->output.get(), &worker->reading);
        DWORD moved = 0;
        GetOverlappedResult(worker->output.get(), &worker->reading, &moved, TRUE);
      }
    }
    workers_.clear();
  }

  Handle port_;
  std::vector<std::unique_ptr<Worker>> workers_;
};

}  // namespace

std::unique_ptr<WorkerProcesses> startWorkers(std::size_t count, const WorkerTask& task) {
  return std::make_unique<ProgramWorkers>(count, task);
}

ReadBytes standardInput() {
  return [](char* bytes, std::size_t size) -> long {
    DWORD moved = 0;
    const auto piece = static_cast<DWORD>(std::min<std::size_t>(size, 1u << 20));
    if (!ReadFile(GetStdHandle(STD_INPUT_HANDLE), bytes, piece, &moved, nullptr)) {
      return GetLastError() == ERROR_BROKEN_PIPE ? 0 : -1;
    }
    return static_cast<long>(moved);
  };
}

WriteText standardOutput() {
  return [](const std::string& text) { return writeAll(GetStdHandle(STD_OUTPUT_HANDLE), text); };
}

}  // namespace ham

#endif  // _WIN32
