/*
 * Checks the text form of a pattern set in both directions, first on strings and then on files.
 * Writing gives a comment line, the A and B headers and one line for each pair; parsing takes such
 * text and the name to use in messages, and fills the set passed in. Success is an empty message.
 * After a failure the caller's set must be just as it was, so these tests start from a set with
 * known contents and compare it afterwards.
 */
#include "ui/pairs/pattern_set_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/files/whole_file.h"

namespace ham::test {
namespace {

// Sides without a grid get a header with the length alone. Element 9 is the parity of the first
// eight: 10100000 has two ones and ends in 0, 00100000 has one and ends in 1.
TEST(PatternSetText, ClassicSetWholeFile) {
  EXPECT_EQ(patternSetText(classicSample()),
            crlf("# HAM Pattern Associator pattern set: A and B headers, then one pair a line\n"
                 "A 9\n"
                 "B 9\n"
                 "101000000 001000001\n"
                 "111111110 100000001\n"));
}

// A side with a grid adds WIDTHxHEIGHT to its header and has its rows parted by slashes: 5x7 gives
// seven groups of five digits. The 3x1 grid has a single row and therefore no slash.
TEST(PatternSetText, BitmapSetWholeFile) {
  PatternSet set = letterSample();
  set.b = {3, {3, 1}};
  // Just the first letter stays, because the B side now has 3 elements and the codes of the sample
  // have 5.
  set.pairs.resize(1);
  set.pairs[0].b = bits("101");
  EXPECT_EQ(patternSetText(set),
            crlf("# HAM Pattern Associator pattern set: A and B headers, then one pair a line\n"
                 "A 35 5x7\n"
                 "B 3 3x1\n"
                 "01110/10001/10001/11111/10001/10001/10001 101\n"));
}

// A default set has two sides of 9 elements without grids, so its headers are still written and
// can be read back.
TEST(PatternSetText, EmptySetHasOnlyItsHeaders) {
  EXPECT_EQ(patternSetText(PatternSet{}),
            crlf("# HAM Pattern Associator pattern set: A and B headers, then one pair a line\nA 9\nB 9\n"));
}

TEST(PatternSetText, ReadsBackWhatItWrites) {
  // This set sits at the limits: 128 elements in a 16x8 grid on one side, a single element on the
  // other, and 256 pairs.
  PatternSet longest{{128, {16, 8}}, {1, {}}, {}};
  for (int k = 0; k < 256; ++k) {
    PatternPair pair;
    // A third of the elements are ones, shifted by k: pair 0 has them at 3, 6, 9 and so on, pair 1
    // at 2, 5, 8. An element stored one place off would therefore show.
    for (std::size_t i = 1; i <= 128; ++i) pair.a[i] = (i * 7 + static_cast<std::size_t>(k)) % 3 == 0 ? 1 : 0;
    pair.b[1] = k % 2;
    longest.pairs.push_back(pair);
  }
  // With 9 elements in A but 8 in B, element 9 is free: 000000001 is accepted although its first
  // eight elements have even parity. Sets with 9 on both sides are held to the parity, as the bad
  // files below show.
  const PatternSet nineWithoutParity{{9, {}}, {8, {}}, {{bits("000000001"), bits("11111111")}}};
  for (const PatternSet& set : {classicSample(), letterSample(), longest, nineWithoutParity, PatternSet{}}) {
    PatternSet read;
    ASSERT_EQ(parsePatternSet(patternSetText(set), "x.pairs", read).message(), "");
    EXPECT_EQ(read, set);
  }
}

// A comment may follow a word without a space, words may be parted by tabs or several spaces, and
// the last line needs no line end.
TEST(PatternSetText, SkipsCommentsAndBlankLinesAndTakesBothLineEnds) {
  PatternSet read;
  ASSERT_EQ(parsePatternSet("\n  # letters\r\nA 35 5x7 # A side\n\t\r\nB\t5\r\n"
                            "01110/10001/10001/11111/10001/10001/10001   00001#A\n"
                            "11110/10001/10001/11110/10001/10001/11110 00010",
                            "x.pairs", read)
                .message(),
            "");
  EXPECT_EQ(read, letterSample());
}

struct BadFile {
  const char* text;
  const char* message;
};

TEST(PatternSetText, BadFilesNameTheFileTheLineAndTheFaultAndLeaveTheSetAlone) {
  // Each text isolates one fault, and the whole message is compared, down to "row" against "rows".
  // 2147483648 is one more than a 32-bit signed integer holds, so it fails as a number before the
  // range 1..128 is looked at.
  const BadFile cases[] = {
      {"", "in.pairs: the file ends before the A header"},
      {"# only a comment\n\n", "in.pairs: the file ends before the A header"},
      {"A 9\n", "in.pairs: the file ends before the B header"},
      {"B 9\nA 9\n", "in.pairs:1: expected the A header \"A LENGTH\" or \"A LENGTH WIDTHxHEIGHT\""},
      {"A\n", "in.pairs:1: expected the A header \"A LENGTH\" or \"A LENGTH WIDTHxHEIGHT\""},
      {"A 9 3x3 x\n", "in.pairs:1: expected the A header \"A LENGTH\" or \"A LENGTH WIDTHxHEIGHT\""},
      {"A 9\nA 9\n", "in.pairs:2: expected the B header \"B LENGTH\" or \"B LENGTH WIDTHxHEIGHT\""},
      {"A nine\n", "in.pairs:1: the A length \"nine\" is not a whole number"},
      {"A -9\n", "in.pairs:1: the A length \"-9\" is not a whole number"},
      {"A 2147483648\n", "in.pairs:1: the A length \"2147483648\" is not a whole number"},
      {"A 0\n", "in.pairs:1: the A length 0 is outside 1..128"},
      {"A 9\n\nB 129\n", "in.pairs:3: the B length 129 is outside 1..128"},
      {"A 35 5by7\n", "in.pairs:1: the A grid \"5by7\" is not WIDTHxHEIGHT"},
      {"A 35 5X7\n", "in.pairs:1: the A grid \"5X7\" is not WIDTHxHEIGHT"},
      {"A 1 1x0\n", "in.pairs:1: the A grid \"1x0\" is not WIDTHxHEIGHT"},
      {"A 35 5x6\n", "in.pairs:1: the A grid 5x6 holds 30 elements, not 35"},
      {"A 9\nB 9\n101000000\n", "in.pairs:3: expected an A pattern and a B pattern, found 1 word"},
      {"A 9\nB 9\n101000000 001000001 1\n", "in.pairs:3: expected an A pattern and a B pattern, found 3 words"},
      {"A 9\nB 9\n10100000 001000001\n", "in.pairs:3: the A pattern has 8 elements, not 9"},
      {"A 9\nB 9\n101000000 0010000010\n", "in.pairs:3: the B pattern has 10 elements, not 9"},
      {"A 9\nB 9\n101020000 001000001\n", "in.pairs:3: the A pattern holds \"2\"; elements are 0 or 1"},
      {"A 9\nB 9\n101000001 001000001\n", "in.pairs:3: element 9 of the A pattern is not the parity of elements 1 to 8"},
      {"A 9\nB 9\n101000000 001000000\n", "in.pairs:3: element 9 of the B pattern is not the parity of elements 1 to 8"},
      {"A 6 3x2\nB 2\n011110 01\n", "in.pairs:3: the A pattern has 1 grid row, not 2"},
      {"A 6 3x2\nB 2\n011/11/0 01\n", "in.pairs:3: the A pattern has 3 grid rows, not 2"},
      {"A 6 3x2\nB 2\n011/11 01\n", "in.pairs:3: row 2 of the A pattern has 2 elements, not 3"},
      {"A 6\nB 2\n011/110 01\n", "in.pairs:3: the A pattern holds \"/\"; elements are 0 or 1"},
      {"# c\r\n\r\nA 2\r\nB 2\r\n01 10\r\n1 10 # short\r\n", "in.pairs:6: the A pattern has 1 element, not 2"},
  };
  for (const BadFile& c : cases) {
    // The set starts out filled, so a parser that cleared or half filled it before finding the
    // fault would be noticed.
    PatternSet set = letterSample();
    EXPECT_EQ(parsePatternSet(c.text, "in.pairs", set).message(), c.message) << c.text;
    EXPECT_EQ(set, letterSample()) << c.text;
  }
}

TEST(PatternSetText, AtMost256Pairs) {
  std::string text = "A 1\nB 1\n";
  for (int k = 0; k < 256; ++k) text += "1 0\n";
  PatternSet set;
  ASSERT_TRUE(parsePatternSet(text, "in.pairs", set).ok());
  EXPECT_EQ(set.pairs.size(), 256u);
  EXPECT_EQ(parsePatternSet(text + "0 1\n", "in.pairs", set).message(), "in.pairs:259: more than 256 pairs");
}

// The sides of "newset" and New Set: a length or a grid, or why not.
TEST(PatternSetText, SideWordsAreALengthOrAGrid) {
  // The shape counts only for words that have an empty problem text; in the other cases the side
  // must stay as it was.
  struct Case {
    const char* word;
    PatternShape shape;
    const char* problem;
  };
  // A grid word sets the length to the product of its sides: 5x7 gives 35, while 9x15 gives 135
  // and is refused for exceeding 128.
  const Case cases[] = {
      {"35", {35, {}}, ""},
      {"5x7", {35, {5, 7}}, ""},
      {"1x1", {1, {1, 1}}, ""},
      {"128", {128, {}}, ""},
      {"0", {}, "the A length 0 is outside 1..128"},
      {"129", {}, "the A length 129 is outside 1..128"},
      {"9x15", {}, "the A grid 9x15 holds 135 elements, more than 128"},
      {"0x5", {}, "the A side \"0x5\" is not WIDTHxHEIGHT"},
      {"5y7", {}, "the A side \"5y7\" is not a length or WIDTHxHEIGHT"},
      {"-3", {}, "the A side \"-3\" is not a length or WIDTHxHEIGHT"},
  };
  for (const Case& c : cases) {
    // No word in the table yields 77, so a side that was changed in spite of an error cannot pass
    // for an unchanged one.
    PatternShape side{77, {}};
    EXPECT_EQ(parseSideWord('A', c.word, side).message(), c.problem) << c.word;
    const PatternShape unchanged{77, {}};
    EXPECT_EQ(side, *c.problem == '\0' ? c.shape : unchanged) << c.word;
  }
}

TEST(PatternSetFile, WritesAtomicallyAndReadsBack) {
  ScratchDir scratch;
  // An existing file is there to be replaced, so the test covers overwriting as well as creating.
  writeFile("set.pairs", "old contents");
  ASSERT_EQ(writePatternSetFile("set.pairs", letterSample()).message(), "");
  EXPECT_EQ(readFile("set.pairs"), patternSetText(letterSample()));
  // The temporary file next to the target must be gone once the write has succeeded.
  EXPECT_FALSE(std::filesystem::exists("set.pairs.tmp"));
  PatternSet read;
  ASSERT_EQ(readPatternSetFile("set.pairs", read).message(), "");
  EXPECT_EQ(read, letterSample());
}

TEST(PatternSetFile, FailuresGiveAMessageAndLeaveNoPartOfAFile) {
  ScratchDir scratch;
  std::filesystem::create_directory("folder");
  EXPECT_EQ(writePatternSetFile("missing/set.pairs", classicSample()).message(),
            "missing/set.pairs: cannot write (No such file or directory)");
  // The target is a folder, which a file cannot replace; the temporary file beside it has to be
  // removed after this failure too.
  EXPECT_EQ(writePatternSetFile("folder", classicSample()).message(), "folder: cannot write (Is a directory)");
  EXPECT_FALSE(std::filesystem::exists("folder.tmp"));
  PatternSet set = classicSample();
  EXPECT_EQ(readPatternSetFile("none.pairs", set).message(), "none.pairs: cannot read (No such file or directory)");
#ifdef _WIN32  // the system's own text for opening a folder as a file
  EXPECT_EQ(readPatternSetFile("folder", set).message(), "folder: cannot read (Permission denied)");
#else
  EXPECT_EQ(readPatternSetFile("folder", set).message(), "folder: cannot read (Is a directory)");
#endif
  // Neither failed read may have touched the set.
  EXPECT_EQ(set, classicSample());
}

}  // namespace
}  // namespace ham::test
