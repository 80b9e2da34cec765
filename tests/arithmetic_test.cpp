/*
 * Pins down the engine's number rules at their edges: 32-bit integers that wrap, reals rounded or
 * cut to integers, and reals narrowed to double. Results are compared exactly, without tolerance,
 * and faults are compared by message through one helper that turns a FloatError into its text.
 * Several inputs differ from a limit by less than a double can show, so they need a long double
 * with a 64-bit significand.
 */
#include <gtest/gtest.h>

#include <cfloat>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/arithmetic.h"
#include "output/errors.h"

namespace ham {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// The message of the FloatError that call raises, or "" when it raises none.
template <typename Call>
std::string faultOf(Call call) {
  // Only FloatError becomes text; any other exception leaves the helper and fails the test that
  // called it.
  try {
    call();
  } catch (const FloatError& error) {
    return error.what();
  }
  return "";
}

TEST(Arithmetic, IntegersWrapAroundIn32Bits) {
  EXPECT_EQ(wrapAdd(kMax, 1), kMin);
  EXPECT_EQ(wrapAdd(kMin, -1), kMax);
  EXPECT_EQ(wrapSub(kMin, 1), kMax);
  // 0 - (-2^31) is 2^31, one above the largest value, and wraps back to -2^31; negation and
  // absolute value of the minimum below end there for the same reason.
  EXPECT_EQ(wrapSub(0, kMin), kMin);
  EXPECT_EQ(wrapMul(65536, 32768), kMin);
  EXPECT_EQ(wrapMul(65536, 65536), 0);
  EXPECT_EQ(wrapMul(-7, 6), -42);
  EXPECT_EQ(wrapNeg(kMin), kMin);
  EXPECT_EQ(wrapNeg(5), -5);
  EXPECT_EQ(wrapAbs(-5), 5);
  EXPECT_EQ(wrapAbs(kMin), kMin);
}

TEST(Arithmetic, RoundingSendsHalvesToTheEvenNeighbourAndKeepsTheLow32Bits) {
  struct Case {
    long double x;
    std::int64_t rounded;
    std::int32_t cell;
  };
  // The cell is the low half of the 64-bit result: 10^10 less two times 2^32 leaves 1410065408,
  // -2^63 has only zero bits there, and 2^63 - 1 has only ones, which read as -1.
  const Case cases[] = {
      {2.5L, 2, 2},
      {3.5L, 4, 4},
      {-2.5L, -2, -2},
      {-0.5L, 0, 0},
      {0.5000000001L, 1, 1},
      {-16.4L, -16, -16},
      {2147483648.0L, 2147483648LL, kMin},
      {10000000000.0L, 10000000000LL, static_cast<std::int32_t>(10000000000LL - 2 * 4294967296LL)},
      {-0x1p63L, std::numeric_limits<std::int64_t>::min(), 0},
      {0x1p63L - 1.0L, std::numeric_limits<std::int64_t>::max(), -1},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(roundToInt64(c.x), c.rounded) << static_cast<double>(c.x);
    EXPECT_EQ(roundToCell(c.x), c.cell) << static_cast<double>(c.x);
  }
}

TEST(Arithmetic, CuttingTowardZeroGivesWhatACastGives) {
  // Just below and above whole numbers (closer than a double can tell apart),
  // halves either way, and the ends of the 32-bit range.
  const long double below3 = std::nextafter(3.0L, 0.0L);
  const long double cases[] = {0.0L,          -0.0L,         1e-30L,        -1e-30L,         0.5L,
                               -0.5L,         1.5L,          -1.5L,         2.5L,            -2.5L,
                               below3,        -below3,       std::nextafter(3.0L, 4.0L),     100.0L,
                               99.99999L,     -99.99999L,    2147483646.5L, 2147483647.0L,   -2147483647.5L,
                               -2147483648.0L};
  // The built-in cast is the reference, so each input must lie in the 32-bit range once its
  // fraction is dropped; beyond it the cast is undefined.
  for (const long double x : cases) {
    EXPECT_EQ(truncatedInt32(x), static_cast<std::int32_t>(x)) << static_cast<double>(x);
  }
}

TEST(Arithmetic, FaultsCarryTheirMessages) {
  const std::string invalid = "Invalid floating point operation";
  const std::string byZero = "Floating point division by zero";
  const std::string overflow = "Floating point overflow";
  // 2^63 - 0.5 rounds to 2^63, one past the 64-bit range.
  EXPECT_EQ(faultOf([] { roundToInt64(0x1p63L - 0.5L); }), invalid);
  EXPECT_EQ(faultOf([] { roundToInt64(0x1p63L); }), invalid);
  EXPECT_EQ(faultOf([] { roundToInt64(-0x1p63L - 1.0L); }), invalid);
  EXPECT_EQ(faultOf([] { roundToInt64(1e31L); }), invalid);
  EXPECT_EQ(faultOf([] { roundToInt64(std::numeric_limits<long double>::quiet_NaN()); }), invalid);
  // Zero over zero is an invalid operation, while a nonzero dividend of either sign gives the
  // division fault.
  EXPECT_EQ(faultOf([] { divideReal(0, 0); }), invalid);
  EXPECT_EQ(faultOf([] { divideReal(5, 0); }), byZero);
  EXPECT_EQ(faultOf([] { divideReal(-5, 0); }), byZero);
  EXPECT_EQ(faultOf([] { heldAsDouble(1e309L); }), overflow);
  EXPECT_EQ(faultOf([] { heldAsDouble(-1e309L); }), overflow);
  // Exactly halfway between DBL_MAX and 2^1024: the tie goes to the even side, 2^1024, which no
  // double holds. The slightly smaller value in the next test still rounds to DBL_MAX.
  EXPECT_EQ(faultOf([] { heldAsDouble(0x1.fffffffffffff8p1023L); }), overflow);
  EXPECT_EQ(faultOf([] { heldAsDouble(std::numeric_limits<long double>::quiet_NaN()); }), invalid);
}

TEST(Arithmetic, HoldingAsDoubleRoundsToNearestWithoutFaultingOnUnderflow) {
  EXPECT_EQ(heldAsDouble(0x1.fffffffffffff7p1023L), DBL_MAX);
  EXPECT_EQ(heldAsDouble(1.0L + 0x1p-53L), 1.0);  // a tie goes to the even neighbour
  // The extra 2^-60 lifts the value above the tie, so it rounds up to the next double after 1.
  EXPECT_EQ(heldAsDouble(1.0L + 0x1p-53L + 0x1p-60L), 1.0 + 0x1p-52);
  EXPECT_EQ(heldAsDouble(1e-4000L), 0.0);
  // The quotient keeps long double precision; one rounded to double would not equal it.
  EXPECT_EQ(divideReal(1, 3), 1.0L / 3.0L);
}

}  // namespace
}  // namespace ham
