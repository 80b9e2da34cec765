/*
 * Checks the text that the number and boolean formatters build, at three levels. Fixed rows and
 * computed values are compared with literal text, with printf or with the plain decimal text, then
 * a kept-text cache is held against the writer it stands in for, and last the same formatters are
 * driven through a TextFile and read back. The tests share no state and can run in any order. The
 * rules they pin are that a width is a minimum and never cuts, that ties round away from zero, and
 * that the value rounded is the double as stored.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "output/formats.h"
#include "test_support.h"

namespace ham {
namespace {

// One row of the table. The text is computed while the table is being built, so a formatter that
// throws ends the test before any row is compared.
struct FormatCase {
  // Label printed when the row fails; nothing is parsed from it.
  const char* call;
  std::string text;
  std::string expected;
};

TEST(Formats, EveryRowOfTheFormatTable) {
  const std::string b = " ";
  constexpr double kInf = std::numeric_limits<double>::infinity();
  constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
  // Rounding works on the stored double. 0.125 and 2.5 are exact ties and go away from zero, to
  // 0.13 and 3, while 1.005 and 0.15 are stored slightly below their decimal form and so give 1.00
  // and 0.1. A text longer than its width is written whole, as 123456.500 is in nine places.
  const FormatCase cases[] = {
      {"fmtInt5(7)", fmtInt5(7), "    7"},
      {"fmtInt5(-12)", fmtInt5(-12), "  -12"},
      {"fmtInt5(123456)", fmtInt5(123456), "123456"},
      {"fmtInt5(INT_MIN)", fmtInt5(std::numeric_limits<std::int32_t>::min()), "-2147483648"},
      {"writeInt(1, 8)", intText(1, 8).str(), "       1"},
      {"writeInt(-5)", intText(-5).str(), "-5"},
      {"fmtReal9_3(0)", fmtReal9_3(0), "    0.000"},
      {"fmtReal9_3(0.75)", fmtReal9_3(0.75), "    0.750"},
      {"fmtReal9_3(-0.5)", fmtReal9_3(-0.5), "   -0.500"},
      {"fmtReal9_3(123.4567)", fmtReal9_3(123.4567), "  123.457"},
      {"fmtReal9_3(123456.5)", fmtReal9_3(123456.5), "123456.500"},
      {"fmtReal9_3(0.9995)", fmtReal9_3(0.9995), "    1.000"},
      {"fmtReal9_3(1/9)", fmtReal9_3(1.0 / 9.0), "    0.111"},
      {"fmtReal(1, 6, 0)", fmtReal(1, 6, 0), "     1"},
      {"fmtReal(-3, 5, 0)", fmtReal(-3, 5, 0), "   -3"},
      {"fmtReal(2.5, 3, 0)", fmtReal(2.5, 3, 0), "  3"},
      {"fmtReal(3.5, 3, 0)", fmtReal(3.5, 3, 0), "  4"},
      {"fmtReal(-2.5, 3, 0)", fmtReal(-2.5, 3, 0), " -3"},
      {"fmtReal(9.5, 3, 0)", fmtReal(9.5, 3, 0), " 10"},
      {"fmtReal(0.125, 5, 2)", fmtReal(0.125, 5, 2), " 0.13"},
      {"fmtReal(1.005, 6, 2)", fmtReal(1.005, 6, 2), "  1.00"},
      {"fmtReal(-0.0004, 0, 3)", fmtReal(-0.0004, 0, 3), "-0.000"},
      {"writeReal(12.5, 8, 1)", fixedText(12.5, 8, 1).str(), "    12.5"},
      {"writeReal(0.25, 8, 1)", fixedText(0.25, 8, 1).str(), "     0.3"},
      {"writeReal(0.15, 8, 1)", fixedText(0.15, 8, 1).str(), "     0.1"},
      {"writeReal(99.95, 8, 1)", fixedText(99.95, 8, 1).str(), "   100.0"},
      {"fmtReal(1e20, 0, 1)", fmtReal(1e20, 0, 1), "100000000000000000000.0"},
      {"writeReal(1.0)", defaultRealText(1.0).str(), " 1.00000000000000E+0000"},
      {"writeReal(0.5)", defaultRealText(0.5).str(), " 5.00000000000000E-0001"},
      {"writeReal(0)", defaultRealText(0).str(), " 0.00000000000000E+0000"},
      {"writeReal(-2.5)", defaultRealText(-2.5).str(), "-2.50000000000000E+0000"},
      {"writeReal(100)", defaultRealText(100).str(), " 1.00000000000000E+0002"},
      {"writeReal(0.05)", defaultRealText(0.05).str(), " 5.00000000000000E-0002"},
      {"writeReal(0.00001)", defaultRealText(0.00001).str(), " 1.00000000000000E-0005"},
      {"writeReal(1/3)", defaultRealText(1.0 / 3.0).str(), " 3.33333333333333E-0001"},
      {"writeReal(9.9999999999999999)", defaultRealText(9.99999999999999999).str(),
       " 1.00000000000000E+0001"},
      {"fmtReal9_3(inf)", fmtReal9_3(kInf), "      Inf"},
      {"fmtReal(-inf, 2, 0)", fmtReal(-kInf, 2, 0), "-Inf"},
      {"fmtReal(NaN, 5, 1)", fmtReal(kNaN, 5, 1), "  NaN"},
      {"writeReal(inf)", defaultRealText(kInf).str(), std::string(20, ' ') + "Inf"},
      {"writeReal(NaN)", defaultRealText(kNaN).str(), std::string(20, ' ') + "NaN"},
      {"fmtBool(true)", fmtBool(true), " True  "},
      {"fmtBool(false)", fmtBool(false), " False "},
      {"writeBool(true, 5)", rightAligned("TRUE", 5).str(), " TRUE"},
      {"writeBool(false, 5)", rightAligned("FALSE", 5).str(), "FALSE"},
  };
  // EXPECT rather than ASSERT, so one run reports each row that differs.
  for (const FormatCase& c : cases) EXPECT_EQ(c.text, c.expected) << c.call;
}

// Whole multiples of one half (the bit-error sums) are written exactly, the
// half cut away from zero when no decimal is kept.
TEST(Formats, HalfStepsInFixedNotation) {
  // Negative zero is written without its sign, where printf would keep it, so it is checked here
  // and left out of the loop. A negative value that merely rounds to zero does keep its sign, as
  // -0.0004 does in the table.
  EXPECT_EQ(fixedText(-0.0, 4, 1).str(), " 0.0");
  // 4503599627370495.5 is 2^52 - 0.5, the largest double that still has a fraction; from 2^52 on
  // doubles are whole numbers.
  std::vector<double> halves = {0.5, 1.0, 1.5, 9.5, 10.5, 99.5, 12345.5, 999999999999999.5, 4503599627370495.5};
  // Powers of 7 plus one half, 1.5, 7.5, 49.5 and so on, reach many digit counts. Below 1e14 the
  // added half is exact.
  for (double step = 1; step < 1e14; step *= 7) halves.push_back(step + 0.5);
  for (double h : halves) {
    for (double v : {h, -h}) {
      for (int decimals = 0; decimals <= 3; ++decimals) {
        char expected[64];
        // The inputs have no fraction other than one half, so cutting it off and stepping one away
        // from zero gives the rounded value: 9.5 becomes 10, -9.5 becomes -10 and 1.0 stays 1.
        const double awayFromZero = std::trunc(v) + (v == std::trunc(v) ? 0 : (v < 0 ? -1 : 1));
        // printf commonly rounds an exact tie to the even neighbour, 0.5 to 0, so it is handed the
        // whole number already rounded. With one decimal or more a half is written exactly and
        // printf can be used as it is.
        if (decimals == 0) {
          std::snprintf(expected, sizeof expected, "%10.0f", awayFromZero);
        } else {
          std::snprintf(expected, sizeof expected, "%10.*f", decimals, v);
        }
        EXPECT_EQ(fixedText(v, 10, decimals).str(), expected) << v << " " << decimals;
      }
    }
  }
}

TEST(Formats, IntegerRealFormsAgreeForIntegers) {
  // The minimum is spelt as a difference because 2147483648 does not fit an int; its negation
  // would have a wider type and the list would no longer have one element type.
  for (std::int32_t n : {0, 1, -1, 42, -99999, 2147483647, -2147483647 - 1}) {
    for (int w : {0, 3, 5, 6, 12}) EXPECT_EQ(fmtReal(n, w, 0), intText(n, w).str()) << n << " " << w;
  }
}

// The digit-pair writer against the plain decimal text, at every digit-count
// boundary, both signs, and widths below, at and past the 64-character field.
TEST(Formats, AppendIntMatchesTheDecimalText) {
  std::vector<std::int32_t> values = {0, std::numeric_limits<std::int32_t>::max(),
                                      std::numeric_limits<std::int32_t>::min()};
  // The loop counts in 64 bits because p ends at 10000000000, past the 32-bit range.
  for (std::int64_t p = 1; p <= 1000000000; p *= 10) {
    for (std::int64_t v : {p - 1, p, p + 1, 5 * p}) {
      // For the last p, 5 * p is 5000000000, which the cast wraps to 705032704. That is still a
      // fair input, since the expected text is made from the value after the cast.
      values.push_back(static_cast<std::int32_t>(v));
      values.push_back(static_cast<std::int32_t>(-v));
    }
  }
  for (std::int32_t v : values) {
    const std::string plain = std::to_string(v);
    for (int width : {-3, 0, 1, 5, 6, 11, 16, 17, 18, 27, 64, 65, 200}) {
      // Widths are held to 0 to 64, so -3 acts as 0, and 65 and 200 both act as 64.
      const std::size_t field = static_cast<std::size_t>(std::clamp(width, 0, 64));
      // The comparison guards the unsigned subtraction: -2147483648 has 11 characters, and in a
      // field of 5 the difference would wrap to a huge count.
      const std::string expected = std::string(field > plain.size() ? field - plain.size() : 0, ' ') + plain;
      char out[kMaxIntText];
      const char* end = appendInt(out, v, width);
      // The text is taken from the start of the buffer to the returned end, so no terminating NUL
      // is relied on.
      EXPECT_EQ(std::string(static_cast<const char*>(out), end), expected) << v << " " << width;
      EXPECT_EQ(intText(v, width).str(), expected) << v << " " << width;
    }
  }
}

// Texts kept per value give what appendInt gives, for values that share a
// place in the keeping (equal modulo 256) and in turn push each other out.
TEST(Formats, KeptFieldTextsMatchAppendInt) {
  for (int width : {0, 5, 6, 16}) {
    IntFieldTexts texts(width);
    // The same object serves both rounds, so the second round meets the texts the first one left
    // behind.
    for (int round = 0; round < 2; ++round) {
      // 0, 256, -256 and the minimum are all 0 modulo 256, 10 and 266 share 10, and 99999 and
      // 100255 share 159. Neighbours in the list therefore displace each other.
      for (std::int32_t v : {0, 256, -256, 10, 266, -10, 99999, 100255, -2147483647 - 1, 2147483647}) {
        char expected[kMaxIntText];
        char kept[kMaxIntText];
        const std::string_view want(expected, static_cast<std::size_t>(appendInt(expected, v, width) - expected));
        EXPECT_EQ(std::string_view(kept, static_cast<std::size_t>(texts.append(kept, v) - kept)), want)
            << v << " in " << width;
      }
    }
  }
}

// The pieces are written without separators, so the blanks in the expected line come from the
// widths and from the sign place of the default real form. TRUE in a width of 2 is written whole,
// and the line ends in CR LF.
TEST(Formats, WritesGoToTheChannel) {
  test::ScratchDir dir;
  TextFile file;
  file.assign("w.txt");
  file.rewrite();
  writeInt(file, -5);
  writeInt(file, 1, 8);
  writeReal(file, 0.5);
  writeReal(file, 12.5, 8, 1);
  writeBool(file, true);
  writeBool(file, false, 6);
  writeBool(file, true, 5);
  writeBool(file, true, 2);
  file.writeLine();
  // Closed before the file is read back, so that no text is still held in a buffer.
  file.close();
  EXPECT_EQ(test::readFile("w.txt"), "-5       1 5.00000000000000E-0001    12.5TRUE FALSE TRUETRUE\r\n");
}

}  // namespace
}  // namespace ham
