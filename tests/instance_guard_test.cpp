#include "ui/instance_guard.h"

#include <algorithm>
#include <filesystem>

#include "ui/system_process_list.h"
#include "window_fakes.h"

#ifdef __linux__
#include <sys/wait.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "runner_support.h"
#endif

namespace ham::test {
namespace {

using InstanceGuardTest = WindowTest;

constexpr const char* kOnlyOneInstance =
    "[input] Only one instance of this program | may run at a time | exiting program.\n";

TEST(ProgramFileName, IsThePartAfterTheLastSeparator) {
  EXPECT_EQ(programFileName("C:\\Programs\\morv100gDemo.exe"), "morv100gDemo.exe");
  EXPECT_EQ(programFileName("/opt/ham/bin/morv100gRun"), "morv100gRun");
  EXPECT_EQ(programFileName("/opt/mixed\\dir/x.y.exe"), "x.y.exe");
  EXPECT_EQ(programFileName("morv100gRun"), "morv100gRun");
}

TEST_F(InstanceGuardTest, CountsWholeCaseSensitiveFileNames) {
  const struct {
    std::vector<std::string> names;
    bool valid;
  } cases[] = {
      {{}, true},
      {{"init", "morv100gDemo.exe"}, true},
      {{"morv100gDemo.exe", "MORV100GDEMO.EXE", "morv100gDemo", "morv100gDemo.exe.bak"}, true},
      {{"morv100gDemo.exe", "bash", "morv100gDemo.exe"}, false},
      {{"morv100gDemo.exe", "morv100gDemo.exe", "morv100gDemo.exe"}, false},
  };
  for (const auto& c : cases) {
    processes.names = c.names;
    EXPECT_EQ(numInstancesValid(screen), c.valid) << ::testing::PrintToString(c.names);
  }
}

TEST_F(InstanceGuardTest, OneCopyLetsEveryGuardedCommandGoOnSilently) {
  saveDialog.answer = "m.wmat1";
  form->Button10Click();
  EXPECT_EQ(dialogs.shown, "");
  EXPECT_TRUE(std::filesystem::exists("m.wmat1"));
}

TEST_F(InstanceGuardTest, SecondCopyEndsTheProcessBeforeAnythingElse) {
  processes.names = {"morv100gDemo.exe", "morv100gDemo.exe"};
  saveDialog.answer = "m.wmat1";
  openDialog.answer = "m.wmat1";
  tickOnly({1, 9});
  form->Button1Click();
  void (TForm2::*const guarded[])() = {&TForm2::Button6Click, &TForm2::Button7Click, &TForm2::Button10Click,
                                       &TForm2::Button11Click};
  for (auto click : guarded) {
    dialogs.shown.clear();
    try {
      ((*form).*click)();
      ADD_FAILURE() << "the command went on";
    } catch (const ProcessEnded& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(dialogs.shown, kOnlyOneInstance);
  }
  EXPECT_EQ(saveDialog.shown + openDialog.shown, 0);
  EXPECT_FALSE(std::filesystem::exists("adata100.dat"));
  EXPECT_FALSE(std::filesystem::exists("m.wmat1"));
  EXPECT_EQ(boxText(), "1000000010000000");  // Predict showed nothing
}

TEST_F(InstanceGuardTest, TableCommandsAndExitDoNotAsk) {
  processes.names = {"morv100gDemo.exe", "morv100gDemo.exe"};
  form->Button1Click();
  form->Button3Click();
  form->Button4Click();
  form->Button5Click();
  form->Button2Click();
  form->Button9Click();
  EXPECT_THROW(form->Button8Click(), ProcessEnded);
  EXPECT_EQ(dialogs.shown, "");
}

TEST_F(InstanceGuardTest, ListFailureShowsOopsAndTheCommandGoesOn) {
  processes.failure = "Access is denied. \r\n";
  form->Button10Click();
  EXPECT_EQ(dialogs.shown,
            "[message] Oops...Access is denied\n"
            "[input] Please Select a File | For Save Matrix | \n");
  EXPECT_EQ(saveDialog.shown, 1);
}

#ifdef __linux__
TEST(SystemProcessList, ListsThisProgramByItsExecutableFileName) {
  const std::string ownName = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  std::vector<std::string> names;
  std::string errorText;
  ASSERT_TRUE(makeSystemProcessList()->list(names, errorText)) << errorText;
  EXPECT_GE(std::count(names.begin(), names.end(), ownName), 1);
  EXPECT_EQ(std::count(names.begin(), names.end(), ownName + "-not-running"), 0);
}

#ifdef HAM_RUNNER_PATH
// Waits until a process with the file name runs; false after ten seconds.
bool waitForProcess(const std::string& name) {
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::vector<std::string> names;
    std::string errorText;
    if (makeSystemProcessList()->list(names, errorText) &&
        std::find(names.begin(), names.end(), name) != names.end()) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

TEST(RunningCopies, SecondCopyEndsAtItsFirstGuardedCommand) {
  ScratchDir scratch;
  const std::filesystem::path runner = privateRunner(HAM_RUNNER_PATH, scratch.path(), "guard");
  writeFile("script.txt", "tick A1\nadd\nsave second.wmat1\nshow\n");

  // The first copy waits for its commands on standard input.
  std::FILE* first = popen((shellQuoted(runner) + " >first.out 2>first.err").c_str(), "w");
  ASSERT_NE(first, nullptr);
  ASSERT_TRUE(waitForProcess(runner.filename().string()));

  const int second = std::system((shellQuoted(runner) + " script.txt >second.out 2>second.err").c_str());
  ASSERT_TRUE(WIFEXITED(second));
  EXPECT_EQ(WEXITSTATUS(second), 0);
  EXPECT_EQ(readFile("second.out"), "Memo1\nWelcome to the HAM Pattern Associator\n");
  EXPECT_EQ(readFile("second.err"), kOnlyOneInstance);
  EXPECT_FALSE(std::filesystem::exists("second.wmat1"));

  // Alone again, the first copy saves without a word.
  std::fputs("save first.wmat1\n", first);
  const int firstStatus = pclose(first);
  ASSERT_TRUE(WIFEXITED(firstStatus));
  EXPECT_EQ(WEXITSTATUS(firstStatus), 0);
  EXPECT_EQ(readFile("first.err"), "");
  EXPECT_TRUE(std::filesystem::exists("first.wmat1"));
}
#endif  // HAM_RUNNER_PATH
#endif  // __linux__

}  // namespace
}  // namespace ham::test
