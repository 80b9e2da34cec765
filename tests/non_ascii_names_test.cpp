// Paths that are not ASCII, as a user names files and folders: a script of
// such a name in a folder of such a name saves and loads pattern-set,
// matrix and memory files of such names, on Linux and on Windows alike.
#ifdef HAM_RUNNER_PATH

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "runner_support.h"
#include "test_support.h"

namespace ham::test {
namespace {

namespace fs = std::filesystem;

// The path of the UTF-8 text, whatever the system's own encoding of names.
fs::path utf8Path(const std::string& text) {
  return fs::path(std::u8string(reinterpret_cast<const char8_t*>(text.data()), text.size()));
}

TEST(NonAsciiNames, ScriptsFoldersAndFilesKeepTheirNames) {
  ScratchDir scratch;
  const fs::path folder = scratch.path() / utf8Path("Übungen 日本");
  fs::create_directory(folder);
  const fs::path cases = fs::path(HAM_SOURCE_DIR) / "tests" / "e2e" / "memory-file-bitmap";
  fs::copy_file(cases / "tiny.pairs", folder / utf8Path("Paare ß.pairs"));
  fs::copy_file(cases / "morv100gSetup.dat", folder / "morv100gSetup.dat");
  std::ofstream(folder / utf8Path("skript 日本.txt"), std::ios::binary)
      << "loadpairs Paare ß.pairs\n"
         "solve\n"
         "savepairs Kopie ä.pairs\n"
         "loadpairs Kopie ä.pairs\n"
         "save Gedächtnis ö.hamm\n"
         "load Gedächtnis ö.hamm\n"
         "loadpairs Paare ß.pairs\n"
         "newset 9 9\n"
         "save Matrix ä.wmat1\n"
         "load Matrix ä.wmat1\n";
  const fs::path runner = privateRunner(HAM_RUNNER_PATH, folder, "names");
  const int status = ChildProgram(runner, {"skript 日本.txt"}, folder, "out.txt", "err.txt", false).wait();
  fs::remove(runner);
  EXPECT_EQ(status, 0);
  EXPECT_EQ(readFile(folder / "err.txt"), "");
  for (const char* name : {"Kopie ä.pairs", "Gedächtnis ö.hamm", "Matrix ä.wmat1"}) {
    EXPECT_TRUE(fs::is_regular_file(folder / utf8Path(name))) << name;
  }
  // The copy holds the pairs, after the comment line every saved set has.
  EXPECT_TRUE(readFile(folder / utf8Path("Kopie ä.pairs")).ends_with(readFile(folder / utf8Path("Paare ß.pairs"))));
}

}  // namespace
}  // namespace ham::test

#endif  // HAM_RUNNER_PATH
