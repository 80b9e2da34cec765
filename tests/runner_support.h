// Starting the headless runner from the tests, on Linux and on Windows.
#pragma once

#ifdef _WIN32
#include <process.h>
#include <windows.h>
#else
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;
#endif

#include <cerrno>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace ham::test {

// This process's id.
inline long processId() {
#ifdef _WIN32
  return _getpid();
#else
  return getpid();
#endif
}

// The runner under a file name of its own in folder (tag and this process's
// id after a dot), so that tests running side by side are not copies of one
// program to its guard. The extension keeps the application title
// "Morv100grun".
inline std::filesystem::path privateRunner(const std::filesystem::path& runnerPath,
                                           const std::filesystem::path& folder, const std::string& tag) {
  const std::filesystem::path runner = folder / ("morv100gRun." + tag + std::to_string(processId()));
  std::error_code linkError;
  std::filesystem::create_hard_link(runnerPath, runner, linkError);
  if (linkError) std::filesystem::copy_file(runnerPath, runner);
  return runner;
}

// A program started with arguments in folder, its standard output and
// errors going to the files outName and errName there. Its standard input is
// a pipe that send() writes to when withInput, else empty. Throws
// std::runtime_error when it cannot be started; the destructor waits for it.
class ChildProgram {
 public:
  ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
               const std::filesystem::path& folder, const std::string& outName, const std::string& errName,
               bool withInput);
  ~ChildProgram() { wait(); }
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  // Writes text to its standard input; false when it cannot.
  bool send(const std::string& text);
  // Closes its standard input and waits for its end: its exit status, or -1
  // when it did not exit (a signal).
  int wait();
#ifndef _WIN32
  // Ends it at once with SIGKILL, as a crash or a power cut would.
  void killNow() {
    if (pid_ > 0) ::kill(pid_, SIGKILL);
  }
#endif

 private:
#ifdef _WIN32
  HANDLE process_ = nullptr;
  HANDLE input_ = nullptr;
#else
  pid_t pid_ = -1;
  int input_ = -1;
#endif
  int status_ = -1;
};

#ifdef _WIN32

inline ChildProgram::ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                  const std::filesystem::path& folder, const std::string& outName,
                                  const std::string& errName, bool withInput) {
  SECURITY_ATTRIBUTES inherited{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
  const auto output = [&](const std::string& name) {
    return CreateFileW((folder / name).c_str(), GENERIC_WRITE, FILE_SHARE_READ, &inherited, CREATE_ALWAYS,
                       FILE_ATTRIBUTE_NORMAL, nullptr);
  };
  HANDLE childInput = nullptr;
  if (withInput) {
    if (!CreatePipe(&childInput, &input_, &inherited, 0)) throw std::runtime_error("cannot make a pipe");
    SetHandleInformation(input_, HANDLE_FLAG_INHERIT, 0);
  } else {
    childInput = CreateFileW(L"NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, &inherited, OPEN_EXISTING,
                             FILE_ATTRIBUTE_NORMAL, nullptr);
  }
  STARTUPINFOW startup{};
  startup.cb = sizeof startup;
  startup.dwFlags = STARTF_USESTDHANDLES;
  startup.hStdInput = childInput;
  startup.hStdOutput = output(outName);
  startup.hStdError = output(errName);
  std::wstring commandLine = L"\"" + program.wstring() + L"\"";
  for (const std::string& argument : arguments) {
    // Arguments are UTF-8, as the programs take them.
    std::wstring wide(static_cast<std::size_t>(MultiByteToWideChar(CP_UTF8, 0, argument.data(),
                                                                    static_cast<int>(argument.size()), nullptr, 0)),
                      L'\0');
    MultiByteToWideChar(CP_UTF8, 0, argument.data(), static_cast<int>(argument.size()), wide.data(),
                        static_cast<int>(wide.size()));
    commandLine += L" \"" + wide + L"\"";
  }
  PROCESS_INFORMATION started{};
  const BOOL ok = CreateProcessW(program.c_str(), commandLine.data(), nullptr, nullptr, TRUE, 0, nullptr,
                                 folder.c_str(), &startup, &started);
  CloseHandle(childInput);
  CloseHandle(startup.hStdOutput);
  CloseHandle(startup.hStdError);
  if (!ok) throw std::runtime_error("cannot start " + program.string());
  CloseHandle(started.hThread);
  process_ = started.hProcess;
}

inline bool ChildProgram::send(const std::string& text) {
  DWORD written = 0;
  return input_ != nullptr && WriteFile(input_, text.data(), static_cast<DWORD>(text.size()), &written, nullptr) &&
         written == text.size();
}

inline int ChildProgram::wait() {
  if (input_ != nullptr) CloseHandle(std::exchange(input_, nullptr));
  if (process_ != nullptr) {
    WaitForSingleObject(process_, INFINITE);
    DWORD code = 0;
    status_ = GetExitCodeProcess(process_, &code) ? static_cast<int>(code) : -1;
    CloseHandle(std::exchange(process_, nullptr));
  }
  return status_;
}

#else

inline ChildProgram::ChildProgram(const std::filesystem::path& program, const std::vector<std::string>& arguments,
                                  const std::filesystem::path& folder, const std::string& outName,
                                  const std::string& errName, bool withInput) {
  int ends[2] = {-1, -1};
  if (withInput && pipe(ends) != 0) throw std::runtime_error("cannot make a pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());
  if (withInput) {
    posix_spawn_file_actions_adddup2(&actions, ends[0], 0);
    posix_spawn_file_actions_addclose(&actions, ends[0]);
    posix_spawn_file_actions_addclose(&actions, ends[1]);
  } else {
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  }
  posix_spawn_file_actions_addopen(&actions, 1, outName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  posix_spawn_file_actions_addopen(&actions, 2, errName.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
  std::vector<std::string> words{program.string()};
  words.insert(words.end(), arguments.begin(), arguments.end());
  std::vector<char*> argv;
  for (std::string& word : words) argv.push_back(word.data());
  argv.push_back(nullptr);
  const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (withInput) close(ends[0]);
  if (failed != 0) {
    if (withInput) close(ends[1]);
    pid_ = -1;
    throw std::runtime_error("cannot start " + program.string());
  }
  input_ = ends[1];
}

inline bool ChildProgram::send(const std::string& text) {
  return input_ >= 0 && write(input_, text.data(), text.size()) == static_cast<ssize_t>(text.size());
}

inline int ChildProgram::wait() {
  if (input_ >= 0) close(std::exchange(input_, -1));
  if (pid_ > 0) {
    int status = 0;
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    pid_ = -1;
  }
  return status_;
}

#endif  // _WIN32

}  // namespace ham::test
