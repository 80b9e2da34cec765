/*
 * Checks how training patterns are counted and read from two text files, with the global engine as
 * the state shared between test and code. A test writes and opens both files, sets the pattern
 * lengths and the unity in the engine, then calls the count or read functions and looks at what
 * they left in the engine's vectors. Reading can run straight over the opened file or, after a
 * rewind, over text held in memory, and the later tests compare the two. Lengths and unity have to
 * be set before reading, because they decide how many values a pattern takes and how they are
 * scaled.
 */
#include "engine/files/patterns.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <initializer_list>
#include <random>
#include <string_view>
#include <string>
#include <vector>

#include "output/errors.h"
#include "output/formats.h"
#include "test_support.h"

namespace ham {
namespace {

using test::writeFile;

// One line as the main window writes it: each value right-aligned in 8.
std::string windowLine(std::initializer_list<int> values) {
  std::string line;
  // Padding to 8 is what separates the values: 1 becomes seven spaces and a digit, so nine small
  // values give 72 characters before the line end.
  for (int value : values) line += intText(value, 8).view();
  return line + "\r\n";
}

// Elements first..last of the vector.
std::vector<std::int32_t> elements(const Vector& vector, int first, int last) {
  // Patterns start at element 1, so element 0 is normally left out; the extra 1 makes last
  // inclusive. elements(v, 1, 9) copies nine values.
  return {vector.begin() + first, vector.begin() + last + 1};
}

// The two pattern files opened as a training run opens them.
class PatternFiles : public test::EngineTest {
 protected:
  // The default B text holds just a terminator, for tests that read the A file alone.
  void open(const std::string& aText, const std::string& bText = "9999\r\n") {
    writeFile("adata100.dat", aText);
    writeFile("bdata100.dat", bText);
    engine.aDataFile.assign("adata100.dat");
    engine.bDataFile.assign("bdata100.dat");
    // The reset comes after the texts are written and the names assigned, so that it opens the new
    // contents.
    engine.aDataFile.reset();
    engine.bDataFile.reset();
  }
  void dimensions(std::int32_t aLen, std::int32_t bLen, std::int32_t unity) {
    engine.aLen = aLen;
    engine.bLen = bLen;
    engine.unity = unity;
  }
};

struct CountCase {
  const char* name;
  std::string aFile;
  std::int32_t count;
};

// Just a 9999 in first place ends the count, and trailing white space is not taken for another
// pattern. In the last case 9999 is element 2, so that row counts as 1 and the next line ends the
// file.
TEST_F(PatternFiles, CountEndsAtTheTerminatorOrAtTheEndOfTheFile) {
  const std::string row1 = windowLine({0, 1, 1, 0, 0, 0, 0, 1, 1});
  const std::string row2 = windowLine({1, 0, 0, 0, 0, 0, 0, 0, 1});
  const CountCase cases[] = {
      {"terminator only", "9999\r\n", 0},
      {"two rows", row1 + row2 + "9999\r\n", 2},
      {"first value 9999 ends early", row1 + "9999 1 1 1 1 1 1 1 1\r\n" + row2 + "9999\r\n", 1},
      {"no terminator", row1 + row2, 2},
      {"no terminator, blank lines after", row1 + row2 + "\r\n  \r\n\t", 2},
      {"empty file", "", 0},
      {"only CR", std::string(1000, '\r'), 0},
      {"9999 elsewhere does not end", windowLine({0, 9999, 1, 1, 1, 1, 1, 1, 1}) + "9999\r\n", 1},
  };
  dimensions(9, 9, 10);
  for (const auto& c : cases) {
    open(c.aFile);
    EXPECT_EQ(countPatterns(), c.count) << c.name;
  }
}

TEST_F(PatternFiles, AfterTheCountVecAHoldsTheTerminatorPattern) {
  // The terminator stays 9999 although unity is 10, and the values its line lacks become 0.
  // Element 10 keeps the 5 from the fill, which shows that counting writes no further than the A
  // length.
  dimensions(9, 9, 10);
  open(windowLine({1, 1, 1, 1, 1, 1, 1, 1, 1}) + windowLine({1, 0, 1, 0, 1, 0, 1, 0, 1}) + "9999\r\n");
  engine.vecA.fill(5);
  ASSERT_EQ(countPatterns(), 2);
  EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{9999, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(engine.vecA[10], 5);
}

// Each value is multiplied by unity, so -1 becomes -10 and 2 becomes 20, but a 9999 inside a
// pattern is kept as it is. The second pass must give the same pairs after both files are rewound.
TEST_F(PatternFiles, PairsAreReadInStepAndScaledByUnity) {
  dimensions(9, 9, 10);
  open(windowLine({0, 1, 1, 0, 0, 0, 0, 1, 1}) + windowLine({0, 0, 9999, 1, 0, 0, 0, 0, 1}) + "9999\r\n",
       windowLine({1, 0, 0, 0, 0, 0, 0, 0, 1}) + windowLine({-1, 2, 0, 0, 0, 0, 0, 0, 1}) + "9999\r\n");
  const auto readPair = [] {
    EXPECT_TRUE(readAPattern(engine.vecA));
    EXPECT_TRUE(readBPattern(engine.vecB));
  };
  for (int pass = 0; pass < 2; ++pass) {
    rewindFile(engine.aDataFile);
    rewindFile(engine.bDataFile);
    readPair();
    EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{0, 10, 10, 0, 0, 0, 0, 10, 10}));
    EXPECT_EQ(elements(engine.vecB, 1, 9), (std::vector<std::int32_t>{10, 0, 0, 0, 0, 0, 0, 0, 10}));
    readPair();
    EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{0, 0, 9999, 10, 0, 0, 0, 0, 10}));
    EXPECT_EQ(elements(engine.vecB, 1, 9), (std::vector<std::int32_t>{-10, 20, 0, 0, 0, 0, 0, 0, 10}));
  }
}

// 3000000 * 1000 is 3000000000, which less 2^32 is -1294967296. -2147483648 * 1000 is a multiple
// of 2^32 and so wraps to 0.
TEST_F(PatternFiles, TheProductWrapsAroundIn32Bits) {
  dimensions(3, 1, 1000);
  open("3000000 -2147483648 9999\r\n");
  EXPECT_TRUE(readAPattern(engine.vecA));
  EXPECT_EQ(elements(engine.vecA, 1, 3), (std::vector<std::int32_t>{-1294967296, 0, 9999}));
}

// With length 8 the ninth value of each line, 7 and then 8, is dropped: the second read starts on
// the next line, and element 9 keeps its -1.
TEST_F(PatternFiles, ShorterPatternsSkipTheRestOfTheirLine) {
  dimensions(8, 1, 1);
  open(windowLine({1, 1, 1, 1, 1, 1, 1, 1, 7}) + windowLine({0, 0, 0, 0, 0, 0, 0, 0, 8}));
  engine.vecA[9] = -1;
  readAPattern(engine.vecA);
  EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{1, 1, 1, 1, 1, 1, 1, 1, -1}));
  readAPattern(engine.vecA);
  EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{0, 0, 0, 0, 0, 0, 0, 0, -1}));
}

TEST_F(PatternFiles, LongerPatternsSpanLinesAndFallOutOfStep) {
  dimensions(12, 1, 1);
  open(windowLine({1, 2, 3, 4, 5, 6, 7, 8, 9}) + windowLine({10, 11, 12, 13, 14, 15, 16, 17, 18}) +
       windowLine({19, 20, 21, 22, 23, 24, 25, 26, 27}) + windowLine({28, 29, 30, 31, 32, 33, 34, 35, 36}));
  readAPattern(engine.vecA);
  EXPECT_EQ(elements(engine.vecA, 1, 12), (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}));
  readAPattern(engine.vecA);
  EXPECT_EQ(elements(engine.vecA, 1, 12),
            (std::vector<std::int32_t>{19, 20, 21, 22, 23, 24, 25, 26, 27, 28, 29, 30}));
}

// Length 20 is read as two groups of 16, one from each line, so 17 and 117 are dropped and
// elements 1 to 32 are written, beyond the length itself. Element 33 marks where writing must
// stop.
TEST_F(PatternFiles, PatternsPast16ElementsTake16ValuesFromEveryLine) {
  dimensions(20, 1, 1);
  std::string line1;
  std::string line2;
  for (int i = 1; i <= 17; ++i) line1 += std::to_string(i) + " ";
  for (int i = 101; i <= 117; ++i) line2 += std::to_string(i) + " ";
  open(line1 + "\r\n" + line2 + "\r\n");
  engine.vecA[33] = -1;
  readAPattern(engine.vecA);
  std::vector<std::int32_t> expected;
  for (int i = 1; i <= 16; ++i) expected.push_back(i);
  for (int i = 101; i <= 116; ++i) expected.push_back(i);
  expected.push_back(-1);
  EXPECT_EQ(elements(engine.vecA, 1, 33), expected);
}

// A word that is no number and a number too large for 32 bits both read as 0, while 0x2 is taken
// as hexadecimal and scaled to 20. A pattern cut short by the end of the file still returns true
// with zeros for the rest; false comes when no value is left at all.
TEST_F(PatternFiles, BadTokensAndAnEarlyEndReadAsZeroWithoutError) {
  dimensions(4, 4, 10);
  open("1 abc 0x2 1\r\n1 2", "99999999999 1");
  EXPECT_TRUE(readAPattern(engine.vecA));
  EXPECT_EQ(elements(engine.vecA, 1, 4), (std::vector<std::int32_t>{10, 0, 20, 10}));
  EXPECT_TRUE(readAPattern(engine.vecA));
  EXPECT_EQ(elements(engine.vecA, 1, 4), (std::vector<std::int32_t>{10, 20, 0, 0}));
  EXPECT_FALSE(readAPattern(engine.vecA));
  EXPECT_EQ(elements(engine.vecA, 1, 4), (std::vector<std::int32_t>{0, 0, 0, 0}));
  EXPECT_TRUE(readBPattern(engine.vecB));
  EXPECT_EQ(elements(engine.vecB, 1, 4), (std::vector<std::int32_t>{0, 10, 0, 0}));
  EXPECT_EQ(engine.aDataFile.pendingCode(), 0);
  EXPECT_EQ(engine.bDataFile.pendingCode(), 0);
}

// A run reads each file once: later rewinds start over in memory, and only a
// channel opened afresh (the next run) sees what the file holds then.
TEST_F(PatternFiles, RewindsReadTheTextOfTheFirstRewind) {
  dimensions(9, 9, 10);
  const std::string first = windowLine({1, 0, 0, 0, 0, 0, 0, 0, 1}) + "9999\r\n";
  const std::string second = windowLine({0, 1, 0, 0, 0, 0, 0, 0, 0}) + "9999\r\n";
  open(first);
  rewindFile(engine.aDataFile);
  writeFile("adata100.dat", second);
  for (int pass = 0; pass < 2; ++pass) {
    // Counting starts from the top by itself: in the second pass the row has already been read,
    // yet the count is 1 again.
    EXPECT_EQ(countPatterns(), 1);
    rewindFile(engine.aDataFile);
    EXPECT_TRUE(readAPattern(engine.vecA));
    EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{10, 0, 0, 0, 0, 0, 0, 0, 10}));
    // From here on there is no file to read, so the second pass can succeed only from memory.
    std::filesystem::remove("adata100.dat");
  }
  writeFile("adata100.dat", second);
  engine.aDataFile.assign("adata100.dat");
  rewindFile(engine.aDataFile);
  EXPECT_TRUE(readAPattern(engine.vecA));
  EXPECT_EQ(elements(engine.vecA, 1, 9), (std::vector<std::int32_t>{0, 10, 0, 0, 0, 0, 0, 0, 0}));
}

// What reading count patterns from the A file gives: each return value and
// the vector after it, then the pending code left at the end.
std::vector<std::int32_t> readThrough(std::int32_t count) {
  std::vector<std::int32_t> seen;
  for (std::int32_t k = 0; k < count; ++k) {
    // The fill makes elements that a read leaves untouched visible as -7, so the comparison also
    // covers how far each read writes.
    engine.vecA.fill(-7);
    seen.push_back(readAPattern(engine.vecA) ? 1 : 0);
    seen.insert(seen.end(), engine.vecA.begin(), engine.vecA.end());
  }
  seen.push_back(engine.aDataFile.pendingCode());
  return seen;
}

// Pass after pass over the text in memory, which from the second pass on
// gives the patterns kept from the first, reads what a pass over the file
// reads, for any text, and for another length or unity between passes.
TEST_F(PatternFiles, EveryPassReadsWhatAPassOverTheFileReads) {
  // The fixed seed gives the same texts on every run, so a failing round can be repeated.
  std::mt19937 random(1215);
  const std::string_view pieces[] = {"       1", "       0", "    9999", "\r\n", " ",  "\t",
                                     "abc",      "-12",      "0x1F",     "\x1a", "\n", "99999999999"};
  const std::int32_t lengths[] = {1, 9, 16, 17, 40};
  // Length and unity of each pass: the same twice, another length, another unity.
  const auto passDimensions = [this, &lengths](int round, int pass) {
    // Passes 0 and 1 share a length, passes 2 to 4 use the next one, and unity drops from 10 to 3
    // at pass 3. In round 4 the lengths are 40, 40, 1, 1, 1, since the index wraps at 5.
    dimensions(lengths[(round + (pass >= 2 ? 1 : 0)) % 5], 1, pass >= 3 ? 3 : 10);
  };
  for (int round = 0; round < 100; ++round) {
    std::string text;
    // From 0 to 119 pieces, so empty texts can occur too; the 12 must match the number of pieces.
    for (int piece = static_cast<int>(random() % 120); piece > 0; --piece) text += pieces[random() % 12];
    open(text);
    const std::int32_t count = 1 + static_cast<std::int32_t>(random() % 12);
    std::vector<std::vector<std::int32_t>> overTheFile;
    for (int pass = 0; pass < 5; ++pass) {
      passDimensions(round, pass);
      // Resetting before each pass makes the reference values come from the file itself.
      engine.aDataFile.reset();
      overTheFile.push_back(readThrough(count));
    }
    for (int pass = 0; pass < 5; ++pass) {
      passDimensions(round, pass);
      // No reset here: patterns kept from an earlier pass must not leak into one with another
      // length or unity.
      rewindFile(engine.aDataFile);
      EXPECT_EQ(readThrough(count), overTheFile[static_cast<std::size_t>(pass)]) << "round " << round;
    }
  }
}

TEST_F(PatternFiles, RewindingAMissingFileRaisesFileNotFound) {
  // Assigning a name does not touch the disk; the error comes from the rewind, as code 2.
  engine.aDataFile.assign("adata100.dat");
  try {
    rewindFile(engine.aDataFile);
    FAIL() << "no error raised";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 2);
  }
}

}  // namespace
}  // namespace ham
