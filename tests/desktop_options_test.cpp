// The desktop program's command line, read before any window exists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ui/script/desktop_options.h"

namespace ham::test {
namespace {

using Action = DesktopOptions::Action;

// One command line and what reading it must give. The problem is empty for an accepted line; for a
// refused one, the file, script and pace entries are only fillers that are not compared.
struct OptionsCase {
  std::vector<std::string> arguments;
  Action action;
  std::string pairsFile, scriptPath;
  int paceMs;
  std::string problem;
};

// Each row is read on its own by readDesktopOptions, which reports a bad line through
// Action::Refused and a problem text that is compared word for word.
TEST(DesktopOptions, ReadsEveryFormAndRefusesTheRest) {
  // The options may come in either order, so whether --pace has its --script can be judged only
  // once the whole line is read. The pace limits 0 and 600000 are accepted, while -5, 600001 and
  // 1.5 are refused; -5 is taken as the value of --pace, not as an unknown option. --help counts
  // only when it stands alone: with x.pairs after it, it is refused as unknown.
  const OptionsCase cases[] = {
      {{}, Action::Window, "", "", 0, ""},
      {{"letters.pairs"}, Action::Window, "letters.pairs", "", 0, ""},
      {{"--version"}, Action::Version, "", "", 0, ""},
      {{"--help"}, Action::Help, "", "", 0, ""},
      {{"--script", "demo.txt"}, Action::Script, "", "demo.txt", 0, ""},
      {{"--script", "demo.txt", "--pace", "800"}, Action::Script, "", "demo.txt", 800, ""},
      {{"--pace", "0", "--script", "demo.txt"}, Action::Script, "", "demo.txt", 0, ""},
      {{"--pace", "600000", "--script", "d"}, Action::Script, "", "d", 600000, ""},
      {{"--help", "x.pairs"}, Action::Refused, "", "", 0, "unknown option \"--help\""},
      {{"--nope"}, Action::Refused, "", "", 0, "unknown option \"--nope\""},
      {{"--script"}, Action::Refused, "", "", 0, "option \"--script\" needs a value"},
      {{"--script", "a", "--pace"}, Action::Refused, "", "", 0, "option \"--pace\" needs a value"},
      {{"--script", "a", "--script", "b"}, Action::Refused, "", "", 0, "option \"--script\" given twice"},
      {{"--script", "a", "--pace", "1", "--pace", "2"}, Action::Refused, "", "", 0, "option \"--pace\" given twice"},
      {{"--script", "a", "--pace", "-5"}, Action::Refused, "", "", 0,
       "--pace takes whole milliseconds from 0 to 600000, not \"-5\""},
      {{"--script", "a", "--pace", "600001"}, Action::Refused, "", "", 0,
       "--pace takes whole milliseconds from 0 to 600000, not \"600001\""},
      {{"--script", "a", "--pace", "1.5"}, Action::Refused, "", "", 0,
       "--pace takes whole milliseconds from 0 to 600000, not \"1.5\""},
      {{"--pace", "10"}, Action::Refused, "", "", 0, "--pace goes with --script"},
      {{"a.pairs", "b.pairs"}, Action::Refused, "", "", 0, "one pattern-set file at most, not also \"b.pairs\""},
      {{"--script", "s", "a.pairs"}, Action::Refused, "", "", 0,
       "a script starts without a pattern-set file, not with \"a.pairs\""},
  };
  for (const OptionsCase& c : cases) {
    const DesktopOptions options = readDesktopOptions(c.arguments);
    // The arguments joined by spaces name the failing row in the test's output.
    std::string line;
    for (const std::string& word : c.arguments) line += word + " ";
    EXPECT_EQ(options.action, c.action) << line;
    EXPECT_EQ(options.problem, c.problem) << line;
    // A refused line promises nothing but its action and problem, so the remaining fields are left
    // unchecked.
    if (c.action == Action::Refused) continue;
    EXPECT_EQ(options.pairsFile, c.pairsFile) << line;
    EXPECT_EQ(options.scriptPath, c.scriptPath) << line;
    EXPECT_EQ(options.paceMs, c.paceMs) << line;
  }
}

}  // namespace
}  // namespace ham::test
