#include <gtest/gtest.h>

#include <filesystem>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "output/stop.h"
#include "output/text_file.h"
#include "window_fakes.h"

namespace ham::test {
namespace {

using CommandEnd = WindowTest;

// A results file left open mid-line (as an abandoned training run leaves it)
// holds its text once the next command has ended, even a command that writes
// nothing, so no later dialog or program opens with text still buffered.
TEST_F(CommandEnd, EveryCommandLeavesTheFilesWritten) {
  openResults();
  resultsFile.writeText("PS #3 TS#");
  EXPECT_EQ(resultsText(), "");
  form->Button9Click();
  EXPECT_EQ(resultsText(), "PS #3 TS#");
  EXPECT_EQ(dialogs.shown, "");
}

#ifdef __linux__  // a full device
// Text that cannot reach its file at the end of a command (here a results
// file on a full device) abandons the command like a failed write would, and
// the next command starts clean.
TEST_F(CommandEnd, AFailedHandOverIsReported) {
  std::filesystem::create_symlink("/dev/full", kResultsFileName);
  openResults();
  resultsFile.writeText("PS #3 TS#");
  form->Button9Click();
  EXPECT_EQ(dialogs.shown, "[error] Morv100gdemo | Disk full.\n");
  form->Button9Click();
  EXPECT_EQ(dialogs.shown, "[error] Morv100gdemo | Disk full.\n");
}
#endif

#ifdef __linux__  // a full device
// At the end of the process no command is left to report to: the failure
// goes to standard error.
TEST_F(CommandEnd, AFailedHandOverAtTheEndOfTheProcessGoesToStderr) {
  std::filesystem::create_symlink("/dev/full", kResultsFileName);
  openResults();
  resultsFile.writeText("PS #3 TS#");
  ::testing::internal::CaptureStderr();
  EXPECT_THROW(endProcess(0), ProcessEnded);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Disk full.\n");
}
#endif

// Boxes that note, as each one opens, what the results file holds on disk.
class FileWatchingDialogs : public FakeDialogs {
 public:
  std::string inputBox(const std::string& title, const std::string& prompt, const std::string& text) override {
    seen.push_back(readFile(kResultsFileName));
    return FakeDialogs::inputBox(title, prompt, text);
  }
  void messageBox(const std::string& text) override {
    seen.push_back(readFile(kResultsFileName));
    FakeDialogs::messageBox(text);
  }
  std::vector<std::string> seen;
};

class FileWatchingFileDialog : public FileDialog {
 public:
  explicit FileWatchingFileDialog(std::vector<std::string>& seen) : seen_(seen) {}
  bool execute(const std::string&, std::string&) override {
    seen_.push_back(readFile(kResultsFileName));
    return false;
  }

 private:
  std::vector<std::string>& seen_;
};

// Every box a command shows, the guard's included, opens over a results file
// that holds all that was written, its last line even without its line end.
TEST_F(CommandEnd, EveryBoxOpensOverCompleteFiles) {
  FileWatchingDialogs watching;
  FileWatchingFileDialog fileDialog(watching.seen);
  screen.dialogs = &watching;
  screen.openDialog1 = screen.saveDialog1 = &fileDialog;
  form.emplace(screen);
  const std::string written = "PS #3 TS#\r\nA= ";
  const auto leaveTextPending = [this] {
    openResults();
    resultsFile.writeText("PS #3 TS#");
    resultsFile.writeLine();
    resultsFile.writeText("A= ");
  };
  const struct {
    const char* what;
    void (TForm2::*click)();
    std::optional<std::string> listFailure;
    std::size_t boxes;
  } cases[] = {
      {"Save Matrix cancelled, the guard's list failing", &TForm2::Button10Click, "Access is denied", 3},
      {"Load Matrix cancelled", &TForm2::Button11Click, std::nullopt, 2},
  };
  for (const auto& c : cases) {
    leaveTextPending();
    processes.failure = c.listFailure;
    watching.seen.clear();
    ((*form).*c.click)();
    EXPECT_EQ(watching.seen, std::vector<std::string>(c.boxes, written)) << c.what;
  }
  leaveTextPending();
  processes.failure.reset();
  processes.processes.push_back(processes.self);
  watching.seen.clear();
  EXPECT_THROW(form->Button6Click(), ProcessEnded);
  EXPECT_EQ(watching.seen, std::vector<std::string>{written});
  EXPECT_EQ(watching.shown.substr(watching.shown.rfind("[input]")),
            "[input] Only one instance of this program | may run at a time | exiting program.\n");
}

#ifdef __linux__  // a full device
// Text that cannot reach its file before a box abandons the command there:
// the box is not shown, the error report is.
TEST_F(CommandEnd, AFailedHandOverBeforeABoxIsReported) {
  std::filesystem::create_symlink("/dev/full", kResultsFileName);
  openResults();
  resultsFile.writeText("PS #3 TS#");
  form->Button10Click();
  EXPECT_EQ(saveDialog.shown, 0);
  EXPECT_EQ(dialogs.shown, "[error] Morv100gdemo | Disk full.\n");
}
#endif

// A dialog that runs out of memory.
class ExhaustedDialog : public FileDialog {
 public:
  bool execute(const std::string&, std::string&) override { throw std::bad_alloc(); }
};

// Any exception of the standard library abandons the command with the error
// report; the program keeps running.
TEST_F(CommandEnd, AnyStandardExceptionIsReported) {
  ExhaustedDialog exhausted;
  screen.saveDialog1 = &exhausted;
  form.emplace(screen);
  form->Button10Click();
  EXPECT_EQ(dialogs.shown, "[error] Morv100gdemo | std::bad_alloc.\n");
  form->Button1Click();
  EXPECT_EQ(patternTable.rowCount, 1);
}

}  // namespace
}  // namespace ham::test
