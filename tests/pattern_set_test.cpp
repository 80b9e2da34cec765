/*
 * Checks which pattern set is active and how it is saved. The classic table serves as the active
 * set until a bitmap set is installed, and it keeps its rows underneath; installing a classic set
 * drops the bitmap set and fills the table anew. Autosaving writes whichever set is active at that
 * moment. The table, the bitmap set and the window's controls are shared state, so each test
 * builds them up through the window and the fixture clears them again.
 */
#include "ui/pairs/pattern_set.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "pattern_set_fixtures.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/autosave.h"
#include "ui/pairs/pattern_set_file.h"
#include "window_fakes.h"

namespace ham::test {
namespace {

class PatternSetTest : public WindowTest {
 protected:
  void TearDown() override {
    // The installed set must be dropped, or the next test would start with it active instead of
    // the table.
    bitmapSet.reset();
    WindowTest::TearDown();
  }
  // Adds a row with the boxes of the given numbers ticked.
  void addRow(std::initializer_list<int> boxNumbers) {
    // Boxes 1 to 8 are the A elements and 9 to 16 the B elements; the parity has no box. {1, 3,
    // 11} therefore gives 101000000 and 001000001.
    tickOnly(boxNumbers);
    form->Button1Click();
  }
};

TEST_F(PatternSetTest, TheClassicTableIsTheActiveSetUntilABitmapSetIsInstalled) {
  addRow({1, 3, 11});
  addRow({2, 9});
  const PatternSet table{{}, {}, {{bits("101000000"), bits("001000001")}, {bits("010000001"), bits("100000001")}}};
  EXPECT_EQ(activePatternSet(), table);
  installPatternSet(screen, letterSample());
  EXPECT_EQ(activePatternSet(), letterSample());
  EXPECT_EQ(classicSet(patternTable), table);
  EXPECT_EQ(edit1.text_, "    1");  // Current Idx shows the active set's current pair
  // The bitmap set does not touch the boxes: 2 and 9 are still ticked from the last row added.
  EXPECT_EQ(boxText(), "0100000010000000");
}

TEST_F(PatternSetTest, AClassicSetReplacesTheTableAndShowsItsFirstRow) {
  // Three rows against the two of the sample, so that a leftover third row would be found.
  for (int k = 0; k < 3; ++k) addRow({5, 13});
  installPatternSet(screen, letterSample());
  installPatternSet(screen, classicSample());
  EXPECT_FALSE(bitmapSet);
  EXPECT_EQ(activePatternSet(), classicSample());
  EXPECT_EQ(patternTable.rowCount, 2);
  EXPECT_EQ(patternTable.currentIndex, 1);
  EXPECT_EQ(patternTable.aRows[3], PatternRow{});  // no rows of the old table to browse
  EXPECT_EQ(edit1.text_, "    1");
  EXPECT_EQ(boxText(), "1010000000100000");
  form->Button4Click();
  EXPECT_EQ(boxText(), "1111111110000000");
}

// With no pair to show, the current index is 0 and boxes 5 and 13 keep their ticks.
TEST_F(PatternSetTest, AnEmptyClassicSetLeavesTheBoxes) {
  addRow({5, 13});
  installPatternSet(screen, PatternSet{});
  EXPECT_EQ(patternTable.rowCount, 0);
  EXPECT_EQ(patternTable.currentIndex, 0);
  EXPECT_EQ(edit1.text_, "    0");
  EXPECT_EQ(boxText(), "0000100000001000");
}

TEST_F(PatternSetTest, AutosaveWritesTheActiveSetAndReadsItBack) {
  addRow({1, 3, 11});
  const std::string path = (scratch.path() / "data" / "ham" / "autosave.pairs").string();
  PatternSet read = letterSample();
  // A file that does not exist yet is no error: it reads as an empty set, replacing the letters
  // that were in read.
  ASSERT_EQ(readAutosave(path, read).message(), "");
  EXPECT_EQ(read, PatternSet{});
  ASSERT_EQ(autosavePatterns(path).message(), "");
  ASSERT_EQ(readAutosave(path, read).message(), "");
  EXPECT_EQ(read, classicSet(patternTable));
  installPatternSet(screen, letterSample());
  ASSERT_EQ(autosavePatterns(path).message(), "");
  ASSERT_EQ(readAutosave(path, read).message(), "");
  EXPECT_EQ(read, letterSample());
}

// One autosave a working folder, named the same on every run and system.
TEST_F(PatternSetTest, EachWorkingFolderHasAnAutosaveOfItsOwn) {
  EXPECT_EQ(autosaveFileName(""), "pairs-autosave-cbf29ce484222325.pairs");
  EXPECT_EQ(autosaveFileName("/home/ann/ham"), autosaveFileName("/home/ann/ham"));
  // Paths that differ by one character at the end must still get different names, or two folders
  // would overwrite each other's autosave.
  EXPECT_NE(autosaveFileName("/home/ann/ham"), autosaveFileName("/home/ann/ham2"));
  EXPECT_NE(autosaveFileName("/home/ann/ham"), autosaveFileName("/home/bob/ham"));
}

TEST_F(PatternSetTest, AutosaveReportsWhatKeepsItFromWriting) {
  // A plain file stands where the path needs a folder, so the write cannot succeed.
  writeFile("file", "");
  EXPECT_EQ(autosavePatterns("file/autosave.pairs").message(), "file/autosave.pairs: cannot write (Not a directory)");
  // Unlike an absent file, a damaged one is reported, and the set passed in stays as it was.
  writeFile("bad.pairs", "A 9\nB 9\n1\n");
  PatternSet read = letterSample();
  EXPECT_EQ(readAutosave("bad.pairs", read).message(), "bad.pairs:3: expected an A pattern and a B pattern, found 1 word");
  EXPECT_EQ(read, letterSample());
}

}  // namespace
}  // namespace ham::test
