// Runs every folder under tests/e2e through morv100gRun in a scratch working
// folder. A folder holds script.txt, any input files (copied into the working
// folder), and expected/: stdout.txt, stderr.txt, exit_code.txt (0 when
// absent) and every output file to compare byte for byte; unchecked.txt names
// the files, one a line, that the case writes with contents that vary from
// run to run (times), which must be written but are not compared. A case
// whose stdout.txt or stderr.txt is absent does not compare that stream. A
// file the case leaves in its working folder that is neither an input nor
// named in expected/ fails the case. Memory files record the time
// SOURCE_DATE_EPOCH gives as saved.
#ifdef HAM_RUNNER_PATH

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "runner_support.h"
#include "test_support.h"

namespace ham::test {
namespace {

namespace fs = std::filesystem;

const fs::path kCasesDir = fs::path(HAM_SOURCE_DIR) / "tests" / "e2e";
constexpr const char* kStdoutCapture = ".runner-stdout";
constexpr const char* kStderrCapture = ".runner-stderr";

std::vector<std::string> caseNames() {
  std::vector<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(kCasesDir)) {
    if (entry.is_directory()) names.push_back(entry.path().filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// The time a memory file records as saved is fixed, so that the files the
// cases save compare byte for byte.
class EndToEnd : public ::testing::TestWithParam<std::string> {
 protected:
  static void SetUpTestSuite() {
#ifdef _WIN32
    _putenv_s("SOURCE_DATE_EPOCH", "1765843200");
#else
    setenv("SOURCE_DATE_EPOCH", "1765843200", 1);
#endif
  }
};

TEST_P(EndToEnd, MatchesItsExpectedOutputs) {
  const fs::path caseDir = kCasesDir / GetParam();
  ScratchDir scratch;
  for (const fs::directory_entry& entry : fs::directory_iterator(caseDir)) {
    if (entry.is_regular_file() && entry.path().filename() != "script.txt") {
      fs::copy_file(entry.path(), scratch.path() / entry.path().filename());
    }
  }
  const fs::path runner = privateRunner(HAM_RUNNER_PATH, scratch.path(), "e2e");
  const int status =
      ChildProgram(runner, {(caseDir / "script.txt").string()}, scratch.path(), kStdoutCapture, kStderrCapture, false)
          .wait();
  ASSERT_NE(status, -1) << GetParam();
  fs::remove(runner);

  int expectedExitCode = 0;
  std::set<std::string> listed{kStdoutCapture, kStderrCapture};
  for (const fs::directory_entry& entry : fs::directory_iterator(caseDir)) {
    if (entry.is_regular_file()) listed.insert(entry.path().filename().string());
  }
  for (const fs::directory_entry& entry : fs::directory_iterator(caseDir / "expected")) {
    const std::string name = entry.path().filename().string();
    const std::string expected = readFile(entry.path());
    listed.insert(name);
    if (name == "unchecked.txt") {
      std::istringstream names(expected);
      for (std::string written; std::getline(names, written);) {
        EXPECT_TRUE(fs::exists(written)) << written << " was not written";
        listed.insert(written);
      }
    } else if (name == "exit_code.txt") {
      expectedExitCode = std::stoi(expected);
    } else if (name == "stdout.txt") {
      EXPECT_EQ(readFile(kStdoutCapture), expected) << "stdout";
    } else if (name == "stderr.txt") {
      EXPECT_EQ(readFile(kStderrCapture), expected) << "stderr";
    } else {
      EXPECT_TRUE(fs::exists(name)) << name << " was not written";
      EXPECT_EQ(readFile(name), expected) << name;
    }
  }
  EXPECT_EQ(status, expectedExitCode);
  for (const fs::directory_entry& entry : fs::directory_iterator(scratch.path())) {
    const std::string name = entry.path().filename().string();
    EXPECT_TRUE(listed.count(name) == 1) << name << " was written, but expected/ does not name it";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, EndToEnd, ::testing::ValuesIn(caseNames()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                           std::string name = info.param;
                           std::replace_if(name.begin(), name.end(), [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) == 0; }, '_');
                           return name;
                         });

}  // namespace
}  // namespace ham::test

#endif  // HAM_RUNNER_PATH
