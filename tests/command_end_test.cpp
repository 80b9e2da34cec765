#include <gtest/gtest.h>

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

}  // namespace
}  // namespace ham::test
