/*
 * Checks the rule that one copy of the program may work in a folder for a given user, from the
 * counting up to real processes. The window tests fill a fake process list, click the form's
 * commands and look at the recorded boxes, the files and the ProcessEnded exception that stands
 * for the end of the program. The system list is then asked about the test process itself. Where a
 * runner is built, two real copies are started, and the first must be visible in the process list
 * before the second begins.
 */
#include "ui/processes/instance_guard.h"

#include <algorithm>
#include <filesystem>

#include "ui/processes/system_list.h"
#include "window_fakes.h"

#ifdef __linux__
#include <unistd.h>
#endif
#ifdef _WIN32
#include <windows.h>
#endif

#include <chrono>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "runner_support.h"

namespace ham::test {
namespace {

using InstanceGuardTest = WindowTest;

// The line FakeDialogs records for this box. The runner's standard error is compared with the same
// text, so both have to keep one format.
constexpr const char* kOnlyOneInstance =
    "[input] Only one instance of this program | may run at a time | exiting program.\n";

// Both kinds of slash separate on any platform, and the extension stays part of the name.
TEST(ProgramFileName, IsThePartAfterTheLastSeparator) {
  EXPECT_EQ(programFileName("C:\\Programs\\morv100gDemo.exe"), "morv100gDemo.exe");
  EXPECT_EQ(programFileName("/opt/ham/bin/morv100gRun"), "morv100gRun");
  EXPECT_EQ(programFileName("/opt/mixed\\dir/x.y.exe"), "x.y.exe");
  EXPECT_EQ(programFileName("morv100gRun"), "morv100gRun");
}

// An entry counts when name, owner and folder all equal this copy's own. The running copy is in
// the list too, so one match is valid and two are not. Names are compared whole and with case, so
// MORV100GDEMO.EXE and morv100gDemo.exe.bak do not count.
TEST_F(InstanceGuardTest, CountsCopiesOfTheSameNameUserAndFolder) {
  const ProcessEntry own = processes.here("morv100gDemo.exe");
  const ProcessEntry otherUser{own.fileName, "1001", own.folder};
  const ProcessEntry otherFolder{own.fileName, own.owner, "/home/ham/work/sweep-2"};
  // An empty folder differs from the known folder of this copy, so a process that cannot be placed
  // does not block the command.
  const ProcessEntry folderUnknown{own.fileName, own.owner, ""};
  const struct {
    const char* what;
    std::vector<ProcessEntry> processes;
    bool valid;
  } cases[] = {
      {"no process", {}, true},
      {"this copy alone", {{"init", "0", "/"}, own}, true},
      {"other names",
       {own, processes.here("MORV100GDEMO.EXE"), processes.here("morv100gDemo"),
        processes.here("morv100gDemo.exe.bak")},
       true},
      {"another user's copy", {own, otherUser}, true},
      {"a copy in another folder", {own, otherFolder}, true},
      {"a copy whose folder cannot be read", {own, folderUnknown}, true},
      {"a second copy here", {own, processes.here("bash"), own}, false},
      {"three copies here", {own, own, own}, false},
  };
  for (const auto& c : cases) {
    processes.processes = c.processes;
    EXPECT_EQ(numInstancesValid(screen), c.valid) << c.what;
  }
}

// With self empty, the empty owner and folder of the entries match it and the name alone decides.
// The name looked for cannot come from self here, since the second copy is found although self has
// none.
TEST_F(InstanceGuardTest, CountsByNameWhereTheSystemTellsNoOwnerOrFolder) {
  processes.self = {};
  processes.processes = {{"morv100gDemo.exe", "", ""}, {"bash", "", ""}};
  EXPECT_TRUE(numInstancesValid(screen));
  processes.processes.push_back({"morv100gDemo.exe", "", ""});
  EXPECT_FALSE(numInstancesValid(screen));
}

TEST_F(InstanceGuardTest, OneCopyLetsEveryGuardedCommandGoOnSilently) {
  saveDialog.answer = "m.wmat1";
  form->Button10Click();
  EXPECT_EQ(dialogs.shown, "");
  EXPECT_TRUE(std::filesystem::exists("m.wmat1"));
}

TEST_F(InstanceGuardTest, SecondCopyEndsTheProcessBeforeAnythingElse) {
  processes.processes = {processes.self, processes.self};
  // Both dialogs have an answer ready, so a command that slipped past the guard would find a file
  // name to work with, and the checks at the end would show it.
  saveDialog.answer = "m.wmat1";
  openDialog.answer = "m.wmat1";
  tickOnly({1, 9});
  // Adding to the table is not guarded, so it works although a second copy is listed. It comes
  // first to give the guarded commands data.
  form->Button1Click();
  // Pointers to the handlers let one loop put each guarded command through the same checks.
  void (TForm2::*const guarded[])() = {&TForm2::Button6Click, &TForm2::Button7Click, &TForm2::Button10Click,
                                       &TForm2::Button11Click};
  for (auto click : guarded) {
    // Cleared for each command, because the comparison below expects exactly one box.
    dialogs.shown.clear();
    try {
      ((*form).*click)();
      // Reached when the click returns instead of throwing. The failure is recorded and the loop
      // goes on to the next command.
      ADD_FAILURE() << "the command went on";
    } catch (const ProcessEnded& end) {
      EXPECT_EQ(end.exitCode, 0);
    }
    EXPECT_EQ(dialogs.shown, kOnlyOneInstance);
  }
  // Neither dialog was opened, so the guard ran before the command asked for a file.
  EXPECT_EQ(saveDialog.shown + openDialog.shown, 0);
  EXPECT_FALSE(std::filesystem::exists("adata100.dat"));
  EXPECT_FALSE(std::filesystem::exists("m.wmat1"));
  // The boxes still show the ticks set at 1 and 9.
  EXPECT_EQ(boxText(), "1000000010000000");  // Predict showed nothing
}

TEST_F(InstanceGuardTest, EndsWithTheScreensExitCode) {
  processes.processes = {processes.self, processes.self};
  screen.guardExitCode = 3;
  // The form is built anew after the code is set, so the test holds whether the form reads the
  // code when built or when clicked.
  form.emplace(screen);
  try {
    form->Button7Click();
    ADD_FAILURE() << "Predict went on";
  } catch (const ProcessEnded& end) {
    EXPECT_EQ(end.exitCode, 3);
  }
  EXPECT_EQ(dialogs.shown, kOnlyOneInstance);
}

// Two copies are listed throughout, so a guard on one of these commands would show its box.
// Button8Click raises ProcessEnded as the guard does, and the empty record of boxes is what tells
// the two apart.
TEST_F(InstanceGuardTest, TableCommandsAndExitDoNotAsk) {
  processes.processes = {processes.self, processes.self};
  form->Button1Click();
  form->Button3Click();
  form->Button4Click();
  form->Button5Click();
  form->Button2Click();
  form->Button9Click();
  EXPECT_THROW(form->Button8Click(), ProcessEnded);
  EXPECT_EQ(dialogs.shown, "");
}

// When the processes cannot be listed the guard reports it and lets the command run. The full
// stop, blank and line end after the system's message are cut off. No answer is set for the save
// dialog, which leads to the second box.
TEST_F(InstanceGuardTest, ListFailureShowsOopsAndTheCommandGoesOn) {
  processes.failure = "Access is denied. \r\n";
  form->Button10Click();
  EXPECT_EQ(dialogs.shown,
            "[message] Oops...Access is denied\n"
            "[input] Please Select a File | For Save Matrix | \n");
  EXPECT_EQ(saveDialog.shown, 1);
}

#ifdef __linux__
TEST(SystemProcessList, ListsThisProcessWithItsUserAndFolder) {
  ScratchDir scratch;
  // The link names the executable that is really running, whatever name it was started by.
  const std::string ownName = std::filesystem::read_symlink("/proc/self/exe").filename().string();
  std::vector<ProcessEntry> processes;
  ProcessEntry self;
  const Status listed = makeSystemProcessList()->list(processes, self);
  ASSERT_TRUE(listed.ok()) << listed.message();
  EXPECT_EQ(self.fileName, ownName);
  EXPECT_EQ(self.owner, std::to_string(geteuid()));
  // The folder is the one the process works in, not the one its executable lies in.
  EXPECT_EQ(self.folder, std::filesystem::current_path().string());
  const auto isSelf = [&](const ProcessEntry& p) {
    return p.fileName == self.fileName && p.owner == self.owner && p.folder == self.folder;
  };
  // This process must be in the list as well as in self, because the guard's count includes the
  // running copy. At least one is asked for, so a further matching process does no harm.
  EXPECT_GE(std::count_if(processes.begin(), processes.end(), isSelf), 1);
}

#endif  // __linux__

#ifdef _WIN32
// Windows tells the file names of the processes, and the folder of those
// that say they work in this one: this process itself.
TEST(SystemProcessList, ListsThisProgramsFileName) {
  wchar_t path[MAX_PATH];
  ASSERT_GT(GetModuleFileNameW(nullptr, path, MAX_PATH), 0u);
  const std::string ownName = std::filesystem::path(path).filename().string();
  std::vector<ProcessEntry> processes;
  ProcessEntry self;
  const Status listed = makeSystemProcessList()->list(processes, self);
  ASSERT_TRUE(listed.ok()) << listed.message();
  // The name is left empty in self on this platform, so the entry is looked up by the name the
  // module path gives.
  EXPECT_EQ(self.fileName, "");
  EXPECT_NE(self.folder, "");
  EXPECT_EQ(std::count_if(processes.begin(), processes.end(),
                          [&](const ProcessEntry& p) { return p.fileName == ownName && p.folder == self.folder; }),
            1);
}
#endif  // _WIN32

#ifdef HAM_RUNNER_PATH
// Waits until a process with the file name runs; false after ten seconds.
bool waitForProcess(const std::string& name) {
  // 1000 tries with 10 ms of sleep make the ten seconds; the time spent listing comes on top.
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::vector<ProcessEntry> processes;
    ProcessEntry self;
    // A listing that fails counts as not seen yet and is tried again. The name alone is compared,
    // so the caller needs one that no other process bears.
    if (makeSystemProcessList()->list(processes, self).ok() &&
        std::any_of(processes.begin(), processes.end(), [&](const ProcessEntry& p) { return p.fileName == name; })) {
      return true;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return false;
}

// The runner started in folder, waiting for its commands on standard input,
// its output in first.out and first.err there; null when it does not show
// in the process list.
std::unique_ptr<ChildProgram> startWaitingRunner(const std::filesystem::path& runner,
                                                 const std::filesystem::path& folder) {
  auto first = std::make_unique<ChildProgram>(runner, std::vector<std::string>{}, folder, "first.out", "first.err", true);
  // Without this wait the second copy could take its list before the first appears in it, find
  // itself alone and save.
  if (!waitForProcess(runner.filename().string())) return nullptr;
  return first;
}

// Runs the runner in folder on a script that saves second.wmat1; the exit
// status, or -1 when the runner did not exit.
int runSecondCopy(const std::filesystem::path& runner, const std::filesystem::path& folder) {
  // The guard acts at the save, the first guarded command of the script; a second copy that is
  // stopped there never comes to show.
  writeFile(folder / "script.txt", "tick A1\nadd\nsave second.wmat1\nshow\n");
  return ChildProgram(runner, {"script.txt"}, folder, "second.out", "second.err", false).wait();
}

// Lets the waiting first copy save first.wmat1 and end; its exit status, or
// -1 when it did not exit.
int finishFirstCopy(ChildProgram& first) {
  // The first copy meets the guard only when it receives this line. By then the second has ended,
  // so the first finds itself alone.
  first.send("save first.wmat1\n");
  return first.wait();
}

// Both copies are started from the same runner file in the same folder, so name, user and folder
// all agree.
TEST(RunningCopies, SecondCopyInTheSameFolderEndsWithStatus3) {
  ScratchDir scratch;
  const std::filesystem::path runner = privateRunner(HAM_RUNNER_PATH, scratch.path(), "guard");
  const std::unique_ptr<ChildProgram> first = startWaitingRunner(runner, scratch.path());
  // ASSERT, because first is dereferenced further down.
  ASSERT_NE(first, nullptr);

  EXPECT_EQ(runSecondCopy(runner, scratch.path()), 3);
  EXPECT_EQ(readFile("second.out"), "Memo1\nWelcome to the HAM Pattern Associator\n");
  EXPECT_EQ(readFile("second.err"), kOnlyOneInstance);
  EXPECT_FALSE(std::filesystem::exists("second.wmat1"));

  // Alone again, the first copy saves without a word.
  EXPECT_EQ(finishFirstCopy(*first), 0);
  EXPECT_EQ(readFile("first.err"), "");
  EXPECT_TRUE(std::filesystem::exists("first.wmat1"));
}

// Name and user agree and the folders differ, so neither copy counts the other.
TEST(RunningCopies, CopiesInTwoFoldersWorkSideBySide) {
  ScratchDir scratch;
  const std::filesystem::path one = scratch.path() / "one";
  const std::filesystem::path two = scratch.path() / "two";
  std::filesystem::create_directory(one);
  std::filesystem::create_directory(two);
  // The same file name in both folders.
  const std::filesystem::path firstRunner = privateRunner(HAM_RUNNER_PATH, one, "pair");
  const std::filesystem::path secondRunner = privateRunner(HAM_RUNNER_PATH, two, "pair");
  const std::unique_ptr<ChildProgram> first = startWaitingRunner(firstRunner, one);
  ASSERT_NE(first, nullptr);

  // The first copy is still waiting for input here, so both are alive when the second one saves.
  EXPECT_EQ(runSecondCopy(secondRunner, two), 0);
  EXPECT_EQ(readFile(two / "second.err"), "");
  EXPECT_TRUE(std::filesystem::exists(two / "second.wmat1"));

  EXPECT_EQ(finishFirstCopy(*first), 0);
  EXPECT_EQ(readFile(one / "first.err"), "");
  EXPECT_TRUE(std::filesystem::exists(one / "first.wmat1"));
}
#endif  // HAM_RUNNER_PATH

}  // namespace
}  // namespace ham::test
