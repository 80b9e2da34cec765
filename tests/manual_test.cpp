// The manual pages cannot fall behind the runner: every command of the table
// it dispatches on, and every option of both programs, stands in MANUAL.md.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "test_support.h"
#include "ui/script/command_table.h"
#include "ui/script/usage.h"

namespace ham::test {
namespace {

// text between before and after, appended in turn to a string of its own
// (GCC 12 sees a false overlap in "..." + std::string(text)).
std::string between(std::string_view before, std::string_view text, std::string_view after) {
  std::string whole(before);
  whole += text;
  whole += after;
  return whole;
}

TEST(Manual, NamesEveryRunnerCommandAndEveryOption) {
  const std::string manual = readFile(std::filesystem::path(HAM_SOURCE_DIR) / "MANUAL.md");
  for (const RunnerCommand& command : runnerCommands()) {
    EXPECT_NE(manual.find(between("`", command.usage, "`")), std::string::npos) << command.usage;
    EXPECT_NE(runnerUsageText().find(between("\n  ", command.usage, "\n")), std::string::npos) << command.usage;
  }
  for (const char* option : {"`--version`", "`--help`", "`--script SCRIPT`", "`--pace MS`"}) {
    EXPECT_NE(manual.find(option), std::string::npos) << option;
  }
}

}  // namespace
}  // namespace ham::test
