/*
 * Checks the text forms of a trained memory: the versioned memory file, written and parsed, and
 * the classic matrix file, parsed only. One record and its expected text form a matched pair: the
 * text is compared with the writer's output, parsed back, then damaged case by case. Both parsers
 * return a result whose message is empty on success, and change the caller's object only then. The
 * fault tests therefore pass in an object with known contents and compare it after each failed
 * parse.
 */
#include <gtest/gtest.h>

#include <string>

#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/memory/memory_file.h"
#include "ui/window/matrix_file.h"

namespace ham {
namespace {

using test::bits;
using test::crlf;

// A 3 x 2 memory with a grid on its A side and the pairs it was trained on.
MemoryRecord smallMemory() {
  MemoryRecord record;
  record.aLen = 3;
  record.bLen = 2;
  record.aGrid = {3, 1};
  record.runMode = 3;
  record.beta = 0.1;
  record.limit = 0.5;
  record.option = 1;
  record.unity = 10;
  // Differs from option, so that mixing up the two fields fails the comparison.
  record.trainedOption = 2;
  record.presentations = 12;
  record.converged = true;
  record.r2 = 0.25;
  record.program = "HAM Pattern Associator 9.9";
  record.saved = "2026-01-02T03:04:05Z";
  // The lowest 32-bit value is written as a subtraction because 2147483648 does not fit an int.
  // Its 11 characters exceed the column of 7, so it also shows that a wide weight is not cut.
  record.weights = {5, -20, 0, 1234567, -2147483647 - 1, 7};
  record.pairs = PatternSet{{3, {3, 1}}, {2, {}}, {{bits("101"), bits("01")}, {bits("011"), bits("10")}}};
  return record;
}

// The text the writer must give for smallMemory, with LF for CR LF; change the two together. The
// six weights stand row by row as 3 lines of 2.
const char* const kSmallMemoryText =
    "HAM Pattern Associator memory file, version 1\n"
    "A Len: 3\n"
    "A Grid: 3x1\n"
    "B Len: 2\n"
    "B Grid: none\n"
    "Run Mode: 3\n"
    "BETA: 0.1\n"
    "LIMIT: 0.5\n"
    "OPTION: 1\n"
    "UNITY: 10\n"
    "Trained Option: 2\n"
    "Presentations: 12\n"
    "Converged: yes\n"
    "R2: 0.25\n"
    "Program: HAM Pattern Associator 9.9\n"
    "Saved: 2026-01-02T03:04:05Z\n"
    "Weights: 3 x 2\n"
    "      5     -20\n"
    "      0 1234567\n"
    "-2147483648       7\n"
    "Pairs: 2\n"
    "A 3 3x1\n"
    "B 2\n"
    "101 01\n"
    "011 10\n";

TEST(MemoryFile, WritesEveryFieldAndReadsItBack) {
  const MemoryRecord record = smallMemory();
  const std::string text = memoryFileText(record);
  EXPECT_EQ(text, crlf(kSmallMemoryText));
  EXPECT_TRUE(isMemoryFileText(text));
  MemoryRecord read;
  ASSERT_EQ(parseMemoryFile(text, "m.hamm", read).message(), "");
  EXPECT_EQ(read, record);

  // Without pairs the file ends after the weights; LF alone reads too.
  MemoryRecord noPairs = record;
  noPairs.pairs.reset();
  const std::string withoutPairs = memoryFileText(noPairs);
  EXPECT_EQ(withoutPairs.find("Pairs"), std::string::npos);
  ASSERT_EQ(parseMemoryFile(kSmallMemoryText, "m.hamm", read).message(), "");
  EXPECT_EQ(read, record);
  // read still holds pairs from the parse before, so equality shows that a file without them
  // clears them.
  ASSERT_EQ(parseMemoryFile(withoutPairs, "m.hamm", read).message(), "");
  EXPECT_EQ(read, noPairs);
}

// Each fault stops the read at its line, and the record stays as it was.
TEST(MemoryFile, TheFirstFaultNamesTheFileAndTheLine) {
  const std::string good = kSmallMemoryText;
  // Replaces the first match only. from must occur in the text, or std::string::replace throws on
  // the npos that find returns.
  const auto replaced = [&good](const std::string& from, const std::string& to) {
    std::string text = good;
    text.replace(text.find(from), from.size(), to);
    return text;
  };
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", "m.hamm: the file ends before its first line"},
      {"HAM Pattern Associator memory file, version 2\n",
       "m.hamm:1: version 2 of the memory file; this program reads version 1"},
      {"11 12 13\n", "m.hamm:1: not a memory file (its first line is not \"HAM Pattern Associator memory file, version N\")"},
      {replaced("A Len: 3", "A Len: x"), "m.hamm:2: A Len: \"x\" is not a whole number"},
      {replaced("A Len: 3", "A Len: 0"), "m.hamm:2: A Len: 0 is not allowed (1 to 128)"},
      {replaced("A Grid: 3x1", "A Grid: 2x2"), "m.hamm:3: A Grid: the grid 2x2 holds 4 elements, not 3"},
      {replaced("B Len: 2", "Len B: 2"), "m.hamm:4: expected the field \"B Len: ...\""},
      {replaced("A Len: 3\nA Grid: 3x1\nB Len: 2", "A Len: 100\nA Grid: none\nB Len: 28"),
       "m.hamm:4: B Len: A Len x B Len is 2800, more than 2700"},
      {replaced("BETA: 0.1", "BETA: 0.1 0.2"), "m.hamm:7: BETA: expected one value, found 2 words"},
      {replaced("OPTION: 1", "OPTION: 3"), "m.hamm:9: OPTION: 3 is not allowed (1 to 2)"},
      {replaced("Converged: yes", "Converged: maybe"), "m.hamm:13: Converged: \"maybe\" is not yes or no"},
      {replaced("Weights: 3 x 2", "Weights: 2 x 3"), "m.hamm:17: expected \"Weights: 3 x 2\""},
      {replaced("      0 1234567", "      0 x"), "m.hamm:19: \"x\" is not a whole number"},
      {replaced("      0 1234567", "      0"), "m.hamm:19: the line holds 1 value, not 2"},
      {replaced("      0 1234567", "      0 2147483648"), "m.hamm:19: \"2147483648\" is not a whole number"},
      {good.substr(0, good.find("      0 1234567")), "m.hamm: the file ends after 1 of 3 lines of weights"},
      {replaced("Pairs: 2", "Pairs: 3"), "m.hamm: the file holds 2 pairs, not the 3 its field \"Pairs\" names"},
      {replaced("011 10", "011 1x"), "m.hamm:25: the B pattern holds \"x\"; elements are 0 or 1"},
      {replaced("A 3 3x1\nB 2\n101 01\n011 10", "A 2\nB 2\n10 01\n01 10"),
       "m.hamm:22: pairs of A 2 and B 2 elements do not belong to a matrix of A Len 3 and B Len 2"},
  };
  for (const auto& c : cases) {
    MemoryRecord record = smallMemory();
    EXPECT_EQ(parseMemoryFile(c.text, "m.hamm", record).message(), c.problem) << c.text;
    // Many cases fail after valid fields were read; none of those may reach the record.
    EXPECT_EQ(record, smallMemory());
  }
}

// The classic file is read whole before any cell is given out; the engine's
// conversions and its line rules hold (values past the eighth and lines
// past the ninth skipped, a Ctrl-Z ending the text).
TEST(MatrixFile, ReadsNineLinesOfEightValuesOrNamesTheFault) {
  std::string nine;
  for (int i = 1; i <= 9; ++i) nine += std::to_string(i) + " 0 0 0 0 0 0 " + std::to_string(-i) + "\r\n";
  MatrixFileCells cells{};
  ASSERT_EQ(parseMatrixFile(nine + "junk\r\n", "t.wmat1", cells).message(), "");
  EXPECT_EQ(cells[0], 1);
  EXPECT_EQ(cells[71], -9);
  // Replaces the first line: $10 is hexadecimal for 16, a tab parts values as a space does, and
  // the two 99s are values nine and ten, which are dropped.
  ASSERT_EQ(parseMatrixFile("$10\t2 3 4 5 6 7 8 99 99\r\n" + nine.substr(nine.find('\n') + 1) + "\x1a" "x", "t.wmat1",
                            cells).message(),
            "");
  EXPECT_EQ(cells[0], 16);
  EXPECT_EQ(cells[7], 8);

  const MatrixFileCells before = cells;
  const struct {
    std::string text;
    std::string problem;
  } cases[] = {
      {"", "t.wmat1: the file ends after 0 of 9 lines"},
      {nine.substr(0, nine.find("3 0")), "t.wmat1: the file ends after 2 of 9 lines"},
      {std::string(nine).replace(nine.find("2 0"), 1, "x"), "t.wmat1:2: \"x\" is not a whole number"},
      {std::string(nine).replace(nine.find(" -3"), 3, ""), "t.wmat1:3: the line holds 7 of 8 values"},
      {nine.substr(0, nine.find("4 0")) + "\x1a" + nine.substr(nine.find("4 0")), "t.wmat1: the file ends after 3 of 9 lines"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(parseMatrixFile(c.text, "t.wmat1", cells).message(), c.problem);
    EXPECT_EQ(cells, before);
  }
}

}  // namespace
}  // namespace ham
