/*
 * Pins down how numbers are taken from text: first the two converters of a whole token, then the
 * readers that cut tokens out of an open channel. A converter tells whether the token is a number
 * and leaves its target alone when it is not. After a failed read an error code stays pending on
 * the channel; the caller raises it with ioCheck or clears it, while readIntegerOrZero gives 0 and
 * clears it itself. Where a test reads several tokens, each read starts where the one before
 * stopped, so their order matters.
 */
#include "engine/files/number_reader.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "output/errors.h"
#include "test_support.h"

namespace ham {
namespace {

using test::ScratchDir;
using test::writeFile;

// value counts only when converts is true; otherwise the target must keep its start value.
struct IntegerCase {
  std::string token;
  bool converts;
  std::int32_t value;
};

// The sign stands before the hex prefix, so "-$10" is -16 and "$-1" fails. Hex obeys the signed
// range too: "$80000000" is 2147483648 and is refused, not wrapped to a negative number.
TEST(ParseInteger, DecimalAndHexFormsWithinThe32BitRange) {
  const IntegerCase cases[] = {
      {"0", true, 0},
      {"123", true, 123},
      {"-5", true, -5},
      {"+7", true, 7},
      {"007", true, 7},
      {"2147483647", true, 2147483647},
      {"-2147483648", true, std::numeric_limits<std::int32_t>::min()},
      {"2147483648", false, 0},
      {"-2147483649", false, 0},
      {"99999999999999999999999999999999", false, 0},
      {"$FF", true, 255},
      {"$ff", true, 255},
      {"x1f", true, 31},
      {"X1F", true, 31},
      {"0x10", true, 16},
      {"0X10", true, 16},
      {"-$10", true, -16},
      {"+0x7FFFFFFF", true, 2147483647},
      {"-0x80000000", true, std::numeric_limits<std::int32_t>::min()},
      {"$80000000", false, 0},
      {"$FFFFFFFF", false, 0},
      {"$100000000", false, 0},
      {"1.5", false, 0},
      {"1e3", false, 0},
      {"12a", false, 0},
      {"0b1", false, 0},
      {"$", false, 0},
      {"0x", false, 0},
      {"-", false, 0},
      {"+-1", false, 0},
      {"--1", false, 0},
      {"$-1", false, 0},
      {"0x$1", false, 0},
      {"", false, 0},
  };
  for (const auto& c : cases) {
    // No case expects -77, so a target written by a failed conversion shows.
    std::int32_t value = -77;
    EXPECT_EQ(parseInteger(c.token, value), c.converts) << c.token;
    EXPECT_EQ(value, c.converts ? c.value : -77) << c.token;
  }
}

struct RealCase {
  std::string token;
  bool converts;
  double value;
};

// Results are compared for equality, not nearness, since conversion must give the nearest double,
// with ties to even. 9007199254740993 is 2^53 + 1, halfway between two doubles, and goes to the
// even one below; the long token ending in 3125 is exactly 1 + 2^-53 and goes to 1, while 3126
// tips it upward.
TEST(ParseReal, DecimalTextIsConvertedExactly) {
  const double kMax = std::numeric_limits<double>::max();
  // Range is judged on the whole value, not the exponent: "0.0001e309" is 1e305 and converts. Too
  // small a value becomes 0, too large a one is refused.
  const RealCase cases[] = {
      {"0.5", true, 0.5},
      {"5.", true, 5.0},
      {".5", true, 0.5},
      {"-.5", true, -0.5},
      {"+2", true, 2.0},
      {"-1.25e2", true, -125.0},
      {"1E-3", true, 0.001},
      {"1e+3", true, 1000.0},
      {"5.e1", true, 50.0},
      {"0.1", true, 0.1},
      {"9007199254740993", true, 9007199254740992.0},
      {"1.00000000000000011102230246251565404236316680908203125", true, 1.0},
      {"1.00000000000000011102230246251565404236316680908203126", true, 1.0000000000000002},
      {"1.7976931348623157e308", true, kMax},
      {"2.5e-324", true, std::numeric_limits<double>::denorm_min()},
      {"1e-400", true, 0.0},
      {"0e999999999", true, 0.0},
      {"1e400", false, 0},
      {"-1e400", false, 0},
      {"1.7976931348623159e308", false, 0},
      {"0.0001e309", true, 1e305},
      {"1000e-310", true, 1e-307},
      {".", false, 0},
      {"", false, 0},
      {"-", false, 0},
      {"e5", false, 0},
      {".e5", false, 0},
      {"1e", false, 0},
      {"1e+", false, 0},
      {"1.2.3", false, 0},
      {"1,5", false, 0},
      {"inf", false, 0},
      {"nan", false, 0},
      {"0x1p3", false, 0},
      {"$10", false, 0},
      {"1.5x", false, 0},
  };
  for (const auto& c : cases) {
    double value = -77.0;
    EXPECT_EQ(parseReal(c.token, value), c.converts) << c.token;
    EXPECT_EQ(value, c.converts ? c.value : -77.0) << c.token;
  }
  double tiny = 1.0;
  ASSERT_TRUE(parseReal("-1e-400", tiny));
  // -0.0 == 0.0 holds, so only signbit shows that the minus sign survived.
  EXPECT_TRUE(tiny == 0.0 && std::signbit(tiny));
}

// A channel open for reading on a scratch file with the given bytes.
class NumberReader : public ::testing::Test {
 protected:
  // Each call rewrites the same file and opens it at its start, so a test can call it in a loop.
  TextFile& fileWith(const std::string& content) {
    writeFile("numbers.txt", content);
    file.assign("numbers.txt");
    file.reset();
    return file;
  }

  // Declared before file, so it is built first and destroyed last.
  ScratchDir scratch;
  TextFile file;
};

TEST_F(NumberReader, SkipsEverythingUpToCode32AndLeavesTheEndingCharacter) {
  // The length 6 keeps the zero byte, which would otherwise end the literal. "12" stands apart
  // because the escape \x01 would take its digits as its own.
  auto& in = fileWith(std::string(" \t\r\n\0\x1f", 6) + "42;x\n-7.25\x01" "12");
  std::int32_t integer = 0;
  EXPECT_FALSE(readInteger(in, integer)) << "\"42;x\" is one token";
  EXPECT_EQ(in.pendingCode(), kInvalidNumericInput);
  in.clearPendingCode();
  double real = 0.0;
  EXPECT_TRUE(readReal(in, real));
  EXPECT_EQ(real, -7.25);
  EXPECT_EQ(in.peekByte(), 1);
  EXPECT_TRUE(readInteger(in, integer));
  EXPECT_EQ(integer, 12);
}

TEST_F(NumberReader, EndOfFileAndCtrlZReadAsZeroWithoutError) {
  // In the last text the 5 lies behind a Ctrl-Z and is not reached.
  for (const std::string content : {"", "   \r\n\t", " \x1a 5\r\n"}) {
    auto& in = fileWith(content);
    std::int32_t integer = 9;
    double real = 9.0;
    EXPECT_TRUE(readInteger(in, integer));
    EXPECT_TRUE(readReal(in, real));
    EXPECT_EQ(integer, 0);
    EXPECT_EQ(real, 0.0);
    EXPECT_EQ(in.pendingCode(), 0);
    EXPECT_FALSE(skipToToken(in));
  }
}

TEST_F(NumberReader, ATokenThatDoesNotConvertLeavesCode106ForTheCheck) {
  auto& in = fileWith("1.5 7");
  std::int32_t integer = 3;
  EXPECT_FALSE(readInteger(in, integer));
  EXPECT_EQ(integer, 3);
  try {
    // ioCheck throws the pending code and clears it, so the 7 can be read afterwards.
    in.ioCheck();
    FAIL() << "no error raised";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 106);
  }
  EXPECT_EQ(in.pendingCode(), 0);
  EXPECT_EQ(readIntegerOrZero(in), 7);
}

TEST_F(NumberReader, ReadIntegerOrZeroGivesZeroAndClearsTheCode) {
  auto& in = fileWith("abc 0x1F 2147483648 -3");
  EXPECT_EQ(readIntegerOrZero(in), 0);
  EXPECT_EQ(in.pendingCode(), 0);
  EXPECT_EQ(readIntegerOrZero(in), 31);
  EXPECT_EQ(readIntegerOrZero(in), 0);
  EXPECT_EQ(in.pendingCode(), 0);
  EXPECT_EQ(readIntegerOrZero(in), -3);
  // This 0 comes from the end of the file; the result alone does not tell it from a bad token.
  EXPECT_EQ(readIntegerOrZero(in), 0);
}

TEST_F(NumberReader, ALongTokenIsCutAtItsLimitAndTheRestStartsTheNextToken) {
  // Integer tokens are cut at 32 characters and real ones at 64: "0." and 62 zeros fill the limit,
  // which leaves the 5 as a token of its own.
  auto& in = fileWith(std::string(32, '0') + "12 " + "0." + std::string(62, '0') + "5");
  std::int32_t integer = -1;
  EXPECT_TRUE(readInteger(in, integer));
  EXPECT_EQ(integer, 0);
  EXPECT_TRUE(readInteger(in, integer));
  EXPECT_EQ(integer, 12);
  double real = -1.0;
  EXPECT_TRUE(readReal(in, real));
  EXPECT_EQ(real, 0.0);
  EXPECT_TRUE(readInteger(in, integer));
  EXPECT_EQ(integer, 5);
}

TEST_F(NumberReader, SkipLineEndsAfterLfAndStopsAtTheEnd) {
  auto& in = fileWith("1 rest of line\r\n2\n\n3\r4\n5");
  std::int32_t values[4] = {};
  // After the 2 skipLine takes just that line's LF; the empty line is then passed over as blanks
  // by the next readInteger.
  for (auto& value : values) {
    readInteger(in, value);
    skipLine(in);
  }
  EXPECT_EQ(values[0], 1);
  EXPECT_EQ(values[1], 2);
  EXPECT_EQ(values[2], 3);  // a lone CR ends no line: "4" is skipped with it
  EXPECT_EQ(values[3], 5);
  skipLine(in);
  EXPECT_EQ(in.peekByte(), -1);
}

TEST_F(NumberReader, AClosedChannelRaises103) {
  std::int32_t integer = 0;
  try {
    // The fixture's file was not opened here. The read itself throws, without a call to ioCheck.
    readInteger(file, integer);
    FAIL() << "no error raised";
  } catch (const IoError& e) {
    EXPECT_EQ(e.code(), 103);
  }
}

}  // namespace
}  // namespace ham
