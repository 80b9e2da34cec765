// The careful whole-file write: what it leaves of the folder, the target's
// permissions and links, the files it refuses, and a writer killed at random
// moments that always leaves the old or the new text whole.
#include <gtest/gtest.h>

#include <cerrno>
#include <chrono>
#include <filesystem>
#include <random>
#include <set>
#include <string>
#include <thread>

#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/pattern_set_file.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

#ifdef HAM_RUNNER_PATH
#include "runner_support.h"
#endif

namespace ham::test {
namespace {

namespace fs = std::filesystem;

std::set<std::string> folderNames() {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(".")) names.insert(entry.path().filename().string());
  return names;
}

// A file of the user's that happens to have the name the old writer used
// for its temporary file is left alone, and nothing else is left behind.
TEST(CarefulWrite, LeavesTheFolderAsItFoundItButForTheTarget) {
  ScratchDir scratch;
  writeFile("out.txt.tmp", "the user's own file");
  ASSERT_EQ(writeFileAtomically("out.txt", "new text").message(), "");
  ASSERT_EQ(writeFileAtomically("out.txt", "newer text").message(), "");
  EXPECT_EQ(readFile("out.txt"), "newer text");
  EXPECT_EQ(readFile("out.txt.tmp"), "the user's own file");
  EXPECT_EQ(folderNames(), (std::set<std::string>{"out.txt", "out.txt.tmp"}));

  // A failure says what failed for the user, with the system's error code
  // and the path, so that a caller can tell the cause without reading text.
  fs::create_directory("folder");
  std::string text;
  const struct {
    Status status;
    const char* message;
    int code;
    const char* path;
  } failures[] = {
      {writeFileAtomically("folder", "text"), "folder: cannot write (Is a directory)", EISDIR, "folder"},
      {writeFileAtomically("missing/out.txt", "text"), "missing/out.txt: cannot write (No such file or directory)",
       ENOENT, "missing/out.txt"},
      {readWholeFile("none.txt", text), "none.txt: cannot read (No such file or directory)", ENOENT, "none.txt"},
  };
  for (const auto& failure : failures) {
    EXPECT_EQ(failure.status.message(), failure.message);
    EXPECT_EQ(failure.status.code(), failure.code) << failure.message;
    EXPECT_EQ(failure.status.path(), failure.path) << failure.message;
  }
  EXPECT_EQ(folderNames(), (std::set<std::string>{"folder", "out.txt", "out.txt.tmp"}));
}

#ifndef _WIN32

fs::perms permissionsOf(const std::string& path) { return fs::status(path).permissions(); }

TEST(CarefulWrite, KeepsPermissionsWritesThroughLinksAndRefusesReadOnlyFiles) {
  ScratchDir scratch;
  writeFile("private.txt", "old");
  fs::permissions("private.txt", fs::perms::owner_read | fs::perms::owner_write);
  ASSERT_EQ(writeFileAtomically("private.txt", "new").message(), "");
  EXPECT_EQ(readFile("private.txt"), "new");
  EXPECT_EQ(permissionsOf("private.txt"), fs::perms::owner_read | fs::perms::owner_write);

  // A new file gets what the umask allows, as any program's new file does.
  const mode_t mask = umask(022);
  ASSERT_EQ(writeFileAtomically("fresh.txt", "text").message(), "");
  umask(mask);
  EXPECT_EQ(permissionsOf("fresh.txt"), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                                            fs::perms::others_read);

  // Through a chain of two links, one of them relative, into a subfolder.
  fs::create_directory("real");
  writeFile("real/target.txt", "old target");
  fs::create_symlink("real/target.txt", "inner.lnk");
  fs::create_symlink(fs::absolute("inner.lnk"), "outer.lnk");
  ASSERT_EQ(writeFileAtomically("outer.lnk", "through the links").message(), "");
  EXPECT_TRUE(fs::is_symlink("outer.lnk"));
  EXPECT_TRUE(fs::is_symlink("inner.lnk"));
  EXPECT_EQ(readFile("real/target.txt"), "through the links");
  // A link to a file not there yet makes that file.
  fs::create_symlink("real/later.txt", "later.lnk");
  ASSERT_EQ(writeFileAtomically("later.lnk", "made").message(), "");
  EXPECT_TRUE(fs::is_symlink("later.lnk"));
  EXPECT_EQ(readFile("real/later.txt"), "made");

  // No write permission for anyone: refused, whoever runs the program.
  writeFile("locked.txt", "kept");
  fs::permissions("locked.txt", fs::perms::owner_read | fs::perms::group_read);
  const Status locked = writeFileAtomically("locked.txt", "lost");
  EXPECT_EQ(locked.message(), "locked.txt: cannot write (the file is read-only)");
  EXPECT_EQ(locked.code(), 0);  // the program's own refusal, no error of the system
  EXPECT_EQ(readFile("locked.txt"), "kept");
  EXPECT_EQ(folderNames(), (std::set<std::string>{"fresh.txt", "inner.lnk", "later.lnk", "locked.txt", "outer.lnk",
                                                  "private.txt", "real"}));
}

#ifdef HAM_RUNNER_PATH

// The runner saves two sets over one file again and again and is killed at a
// random moment, 200 times: the file is always one of the two texts, whole.
TEST(CarefulWrite, AWriterKilledAtAnyMomentLeavesTheOldOrTheNewText) {
  ScratchDir scratch;
  PatternSet first = letterSample();
  PatternSet second = letterSample();
  while (first.pairs.size() < 256) first.pairs.push_back(first.pairs[first.pairs.size() % 2]);
  second.pairs.resize(1);
  ASSERT_EQ(writePatternSetFile("first.pairs", first).message(), "");
  ASSERT_EQ(writePatternSetFile("second.pairs", second).message(), "");
  ASSERT_EQ(writePatternSetFile("out.pairs", first).message(), "");
  const std::string texts[] = {patternSetText(first), patternSetText(second)};
  std::string script;
  for (int i = 0; i < 2000; ++i) script += "loadpairs first.pairs\nsavepairs out.pairs\nloadpairs second.pairs\nsavepairs out.pairs\n";
  writeFile("script.txt", script);
  const fs::path runner = privateRunner(HAM_RUNNER_PATH, scratch.path(), "kill");

  std::mt19937 random(2026);
  std::set<std::string> seen;
  for (int round = 0; round < 200; ++round) {
    writeFile("out.pairs", texts[0]);
    ChildProgram child(runner, {"script.txt"}, scratch.path(), "out.txt", "err.txt", false);
    // The kill falls among the saves, however long the runner takes to
    // start in this build (much longer under the sanitizers): a random
    // moment after its first save of the second set.
    bool saving = false;
    for (int look = 0; look < 10000 && !saving; ++look) {
      saving = readFile("out.pairs") == texts[1];
      if (!saving) std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(saving) << "round " << round << ": the runner saved no second set";
    std::this_thread::sleep_for(std::chrono::microseconds(std::uniform_int_distribution<int>(500, 30000)(random)));
    child.killNow();
    child.wait();
    const std::string text = readFile("out.pairs");
    ASSERT_TRUE(text == texts[0] || text == texts[1]) << "round " << round << ": " << text.size() << " bytes";
    seen.insert(text);
  }
  EXPECT_EQ(seen.size(), 2u);  // the kills fell between saves of both kinds
}

#endif  // HAM_RUNNER_PATH
#endif  // _WIN32

}  // namespace
}  // namespace ham::test
