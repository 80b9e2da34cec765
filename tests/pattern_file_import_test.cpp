/*
 * Checks the two classic pattern files, one for the A side and one for the B side, in both
 * directions. Export is compared with the engine's own table writer and with expected text, and
 * its files are read by the engine. Import then runs on exported files and on damaged ones. The
 * files hold neither lengths nor grids, so the importer must be given both shapes, and a line
 * "9999" closes each file.
 */
#include "ui/pairs/pattern_file_import.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/files/patterns.h"
#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/pairs/pattern_file_writer.h"

namespace ham::test {
namespace {

using PatternFileExport = EngineTest;

// The digits as the writer gives them: each right-aligned in 8 characters.
std::string fields(std::string_view digits) {
  std::string text;
  for (const char digit : digits) text += std::string(7, ' ') + digit;
  return text;
}

TEST_F(PatternFileExport, ClassicSetGivesTheFilesOfTheTable) {
  PatternTable table;
  // Rows and elements count from 1: entry 0 of each row is a filler that does not reach the file.
  table.aRows[1] = {0, 1, 0, 1, 0, 0, 0, 0, 0, 0};
  table.bRows[1] = {0, 0, 0, 1, 0, 0, 0, 0, 0, 1};
  table.aRows[2] = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  table.bRows[2] = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  writePatternFile("table.a", table.aRows, 2);
  writePatternFile("table.b", table.bRows, 2);
  // classicSet gets no count of its own, unlike writePatternFile, so rowCount must be set before
  // it is called.
  table.rowCount = 2;
  writePatternFiles(classicSet(table), "set.a", "set.b");
  const std::string aText = crlf("       1       0       1       0       0       0       0       0       0\n"
                                 "       1       1       1       1       1       1       1       1       0\n"
                                 "9999\n");
  EXPECT_EQ(readFile("table.a"), aText);
  EXPECT_EQ(readFile("set.a"), aText);
  EXPECT_EQ(readFile("set.b"), readFile("table.b"));
}

TEST_F(PatternFileExport, LongPatternsTakeLinesOf16FilledWithZeros) {
  // 20 elements need two lines of 16, so the last 12 of the 32 values are fill. The B side of 3
  // fits one line and gets no fill.
  const PatternSet set{{20, {4, 5}}, {3, {}}, {{bits("11111111111111111111"), bits("101")}, {bits("1"), bits("010")}}};
  writePatternFiles(set, "a.dat", "b.dat");
  EXPECT_EQ(readFile("a.dat"), crlf(fields("1111111111111111") + "\n" + fields("1111000000000000") + "\n" +
                                    fields("1000000000000000") + "\n" + fields("0000000000000000") + "\n9999\n"));
  EXPECT_EQ(readFile("b.dat"), crlf("       1       0       1\n       0       1       0\n9999\n"));
}

TEST_F(PatternFileExport, TheEngineReadsTheBitmapFilesBackAsWritten) {
  const PatternSet set = letterSample();
  writePatternFiles(set, kAPatternFileName, kBPatternFileName);
  // The lengths must be set before the first read, as the files do not tell how many values make
  // up a pattern.
  engine.aLen = set.a.length;
  engine.bLen = set.b.length;
  engine.unity = 1;
  engine.aDataFile.assign(kAPatternFileName);
  engine.bDataFile.assign(kBPatternFileName);
  EXPECT_EQ(countPatterns(), 2);
  // Both files go back to their start after the count, so that the loop begins at the first pair.
  rewindFile(engine.aDataFile);
  engine.bDataFile.reset();
  for (const PatternPair& pair : set.pairs) {
    Vector a{};
    Vector b{};
    ASSERT_TRUE(readAPattern(a));
    ASSERT_TRUE(readBPattern(b));
    // The length comes from the pair, so entries of the engine's vector past it are not compared.
    EXPECT_TRUE(std::equal(pair.a.begin(), pair.a.end(), a.begin()));
    EXPECT_TRUE(std::equal(pair.b.begin(), pair.b.end(), b.begin()));
  }
}

TEST_F(PatternFileExport, ImportReadsBackWhatExportWrote) {
  // The third set has the lengths 1 and 128, the latter 8 lines of 16; the last set has no pairs,
  // so its files hold no pattern.
  const PatternSet sets[] = {classicSample(), letterSample(), {{1, {}}, {128, {}}, {{bits("1"), {}}}}, PatternSet{}};
  for (const PatternSet& set : sets) {
    writePatternFiles(set, "a.dat", "b.dat");
    PatternSet read;
    ASSERT_EQ(importPatternFiles("a.dat", "b.dat", set.a, set.b, read).message(), "");
    EXPECT_EQ(read, set);
  }
}

// a is the shape for the A file alone; the B file is read with the default shape of 9 elements.
struct BadImport {
  const char* name;
  std::string aText;
  std::string bText;
  PatternShape a;
  const char* message;
};

TEST_F(PatternFileExport, ImportOfBadFilesNamesTheFileTheLineAndTheFault) {
  const std::string row = fields("101000000") + "\r\n";
  const std::string end = "9999\r\n";
  const PatternShape twenty{20, {}};
  // In the parity case elements 1 to 8 hold two ones, so element 9 must be 0. With length 20 the
  // second line has 20 - 16 = 4 real values, so value 5 is already fill; a "9999" in that line's
  // place counts as a line of 1 value.
  const BadImport cases[] = {
      {"no terminator", row, row + end, {}, "a.dat: the file ends without the line \"9999\""},
      {"short line", row + "1 0 1\r\n" + end, row + row + end, {}, "a.dat:2: expected 9 values, found 3"},
      {"blank line", "\r\n" + row + end, row + end, {}, "a.dat:1: expected 9 values, found 0"},
      {"not 0 or 1", row + end, fields("10100000") + "      -1\r\n" + end, {},
       "b.dat:1: value 9 is \"-1\"; values are 0 or 1"},
      {"parity", fields("101000001") + "\r\n" + end, row + end, {},
       "a.dat:1: element 9 is not the parity of elements 1 to 8"},
      {"text after the end", row + end + "\r\n1\r\n", row + end, {}, "a.dat:4: text after the line \"9999\""},
      {"counts differ", row + end, row + row + end, {}, "b.dat: holds 2 patterns, a.dat holds 1"},
      {"terminator inside a pattern", fields("1000000000000000") + "\r\n" + end, row + end, twenty,
       "a.dat:2: expected 16 values, found 1"},
      {"ends inside a pattern", fields("1000000000000000") + "\r\n", row + end, twenty,
       "a.dat: the file ends inside pattern 1"},
      {"fill not 0", fields("1000000000000000") + "\r\n" + fields("0000100000000000") + "\r\n" + end, row + end,
       twenty, "a.dat:2: value 5 lies past the length 20 and must be 0"},
      {"bad side", end, end, {35, {5, 6}}, "a.dat: the A grid 5x6 holds 30 elements, not 35"},
  };
  for (const BadImport& c : cases) {
    writeFile("a.dat", c.aText);
    writeFile("b.dat", c.bText);
    // Starts filled, so that a partly imported set would show.
    PatternSet set = letterSample();
    EXPECT_EQ(importPatternFiles("a.dat", "b.dat", c.a, PatternShape{}, set).message(), c.message) << c.name;
    EXPECT_EQ(set, letterSample()) << c.name;
  }
  PatternSet set;
  // a.dat is left over from the last case and holds just the end line, which is valid under the
  // default shape. A last case with a bad A file would change the message expected here.
  EXPECT_EQ(importPatternFiles("a.dat", "none.dat", {}, {}, set).message(), "none.dat: cannot read (No such file or directory)");
}

}  // namespace
}  // namespace ham::test
