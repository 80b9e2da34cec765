// The manual pages cannot fall behind the runner: every command of the table
// it dispatches on, and every option of both programs, stands in MANUAL.md.
#include <gtest/gtest.h>

#include <string>

#include "test_support.h"
#include "ui/script/command_table.h"
#include "ui/script/usage.h"

namespace ham::test {
namespace {

TEST(Manual, NamesEveryRunnerCommandAndEveryOption) {
  const std::string manual = readFile(std::filesystem::path(HAM_SOURCE_DIR) / "MANUAL.md");
  for (const RunnerCommand& command : runnerCommands()) {
    EXPECT_NE(manual.find("`" + std::string(command.usage) + "`"), std::string::npos) << command.usage;
    EXPECT_NE(runnerUsageText().find("\n  " + std::string(command.usage) + "\n"), std::string::npos) << command.usage;
  }
  for (const char* option : {"`--version`", "`--help`", "`--script SCRIPT`", "`--pace MS`"}) {
    EXPECT_NE(manual.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace ham::test
