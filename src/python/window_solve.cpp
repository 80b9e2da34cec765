#include "python/window_solve.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <future>
#include <system_error>
#include <thread>

#include "engine/files/setup.h"
#include "engine/training/run.h"
#include "output/errors.h"
#include "output/stop.h"
#include "python/engine_lease.h"
#include "ui/pairs/pairs_history.h"
#include "ui/window/model.h"
#include "ui/window/run_curve.h"

namespace hampa {
namespace {

class QuietBox : public ham::CheckBox {
 public:
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }

 private:
  bool checked_ = false;
};

class QuietField : public ham::TextField {
 public:
  void setText(std::string_view) override {}
};

class QuietBar : public ham::ProgressBar {
 public:
  void setRange(int, int) override {}
  void stepBy(int) override {}
};

// The log pane: its lines are not kept (a long run writes gigabytes).
class DroppedLog : public ham::LogPane {
 public:
  void appendLine(std::string_view) override {}
  void appendLines(std::string_view, const ham::KnownLines&) override {}
};

// Solve shows no file dialog and asks nothing; an error report is kept.
class KeptDialogs : public ham::Dialogs {
 public:
  std::string inputBox(const std::string&, const std::string&, const std::string& text) override { return text; }
  void messageBox(const std::string&) override {}
  void errorReport(const std::string&, const std::string& text) override { report = text; }
  std::string report;
};

// This process alone, so the guard lets every command go on.
class OwnProcess : public ham::ProcessList {
 public:
  ham::Status list(std::vector<ham::ProcessEntry>& processes, ham::ProcessEntry& self) override {
    self = {"hampa", "", ""};
    processes = {self};
    return {};
  }
};

// The run's series, every presentation kept in memory for the result's
// arrays; a stop asked meanwhile stops the run after the presentation, as
// Stop does.
class WatchedCurve : public ham::RunCurve {
 public:
  explicit WatchedCurve(const std::atomic<bool>& stopAsked) : stopAsked_(stopAsked) {}
  void presentationDone(const ham::PresentationSummary& summary) override {
    RunCurve::presentationDone(summary);
    points.push_back(summary);
    if (stopAsked_.load()) ham::requestStop();
  }

  std::vector<ham::PresentationSummary> points;

 private:
  const std::atomic<bool>& stopAsked_;
};

// The engine's stop and the end of the process, caught for the call's length.
class CaughtStop {
 public:
  CaughtStop() {
    ham::setProcessEndHook([](int code) { throw ham::ProcessEnded{code}; });
    ham::setStopNoticeHook([this](const std::string& text) { reason = text; });
  }
  ~CaughtStop() {
    ham::setProcessEndHook({});
    ham::setStopNoticeHook({});
  }
  CaughtStop(const CaughtStop&) = delete;
  CaughtStop& operator=(const CaughtStop&) = delete;
  std::string reason;
};

// The failure of working in folder, with the errno error.
[[noreturn]] void throwFolderFailure(const std::string& folder, int error) {
  throw ham::CommandError(ham::Status::failure(
      folder + ": cannot work in the folder (" + std::generic_category().message(error) + ")", error, folder));
}

// The working folder of the run's thread for its length: the thread's own,
// apart from the process's; where the system refuses a thread a folder of
// its own (a container's system-call filter, say), the process's, put back
// at the end.
class RunFolder {
 public:
  explicit RunFolder(const std::string& folder) {
    if (::unshare(CLONE_FS) != 0) {
      home_ = ::open(".", O_RDONLY | O_DIRECTORY | O_CLOEXEC);
      if (home_ < 0) throwFolderFailure(".", errno);
    }
    if (::chdir(folder.c_str()) != 0) {
      const int error = errno;
      if (home_ >= 0) ::close(home_);
      throwFolderFailure(folder, error);
    }
  }
  ~RunFolder() {
    if (home_ < 0) return;
    [[maybe_unused]] const int ignored = ::fchdir(home_);
    ::close(home_);
  }
  RunFolder(const RunFolder&) = delete;
  RunFolder& operator=(const RunFolder&) = delete;

 private:
  int home_ = -1;  // the process's folder, when the process's is used
};

// solveInFolder's run, on a thread of its own, in folder (RunFolder).
WindowSolve solveOnThisThread(const std::string& folder, const std::optional<ham::PatternSet>& set,
                              const std::atomic<bool>& stopAsked) {
  const RunFolder runFolder(folder);
  const EngineLease lease(nullptr);
  ham::resetEngineState();
  ham::resetPairs();

  std::array<QuietBox, 17> boxes;
  QuietField edit1;
  QuietField edit2;
  QuietBar bar;
  DroppedLog log;
  KeptDialogs dialogs;
  OwnProcess processes;
  WatchedCurve curve(stopAsked);
  ham::Screen screen;
  for (std::size_t i = 1; i < boxes.size(); ++i) screen.checkBox[i] = &boxes[i];
  screen.edit1 = &edit1;
  screen.edit2 = &edit2;
  screen.memo1 = &log;
  screen.progressBar1 = &bar;
  screen.dialogs = &dialogs;
  screen.processes = &processes;
  screen.programPath = "hampa";
  screen.runObserver = &curve;

  WindowSolve result;
  CaughtStop stop;
  std::string failure;
  try {
    ham::TForm2 form(screen);
    form.FormCreate();
    if (set) ham::installPatternSet(screen, *set);
    form.Button6Click();
  } catch (const ham::ProcessEnded&) {
    failure = stop.reason;
  }
  if (failure.empty()) failure = dialogs.report;
  if (!failure.empty()) {
    const int setupError = ::access(ham::kSetupFileName, R_OK) != 0 ? errno : 0;
    result.outcome = setupError == 0 ? ham::Status::failure(failure)
                                     : ham::Status::failure(failure, setupError,
                                                            (std::filesystem::path(folder) / ham::kSetupFileName).string());
  }
  result.status = ham::endStatus(curve);
  result.converged = curve.ended() && curve.end() == ham::RunEnd::Converged;
  result.presentations = curve.presentations();
  result.r2 = ham::engine.r2Value;
  result.curve = std::move(curve.points);
  result.aLen = ham::engine.aLen;
  result.bLen = ham::engine.bLen;
  result.weights = ham::weightRows(result.aLen, result.bLen);
  return result;
}

}  // namespace

WindowSolve solveInFolder(const std::string& folder, const std::optional<ham::PatternSet>& set,
                          const std::function<bool()>& keepGoing) {
  std::atomic<bool> stopAsked{false};
  std::packaged_task<WindowSolve()> run([&] { return solveOnThisThread(folder, set, stopAsked); });
  std::future<WindowSolve> done = run.get_future();
  std::thread worker(std::move(run));
  while (done.wait_for(std::chrono::milliseconds(20)) != std::future_status::ready) {
    if (!stopAsked.load() && !keepGoing()) stopAsked.store(true);
  }
  worker.join();
  return done.get();
}

}  // namespace hampa
