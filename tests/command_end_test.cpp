#include <gtest/gtest.h>

#include <filesystem>
#include <new>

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
