/*
 * Checks the integer matrix and vector routines by exact results, including half-way rounding,
 * 32-bit wrapping and floating-point faults. The routines take their settings from the shared
 * engine object, so a test sets aLen, unity, transferOption, limit or runMode before the call that
 * depends on them. Vectors and matrices are filled from index 1, and aLen is the distance between
 * the starts of two matrix rows. The comparisons also write back to engine and to the results
 * file, so the tests of them check the return value, the running sums and the text.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/math/kernels.h"
#include "engine_fixtures.h"

namespace ham {
namespace {

using test::crlf;
using test::floatFaultOf;
using test::makeVector;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
const std::string kInvalid = "Invalid floating point operation";
const std::string kByZero = "Floating point division by zero";
const std::string kOverflow = "Floating point overflow";

class KernelsTest : public test::ResultsTest {
 protected:
  // Tests that never mention transferOption or unity rely on these two values, so changing either
  // one shifts expected numbers throughout the fixture.
  void SetUp() override {
    ResultsTest::SetUp();
    engine.unity = 10;
    engine.transferOption = 1;
  }
  // The cell one-element learning writes for a and b.
  std::int32_t learnedCell(std::int32_t a, std::int32_t b) {
    engine.aLen = 1;
    Matrix m{};
    learnPair(makeVector({a}), 1, makeVector({b}), 1, m);
    return m[1];
  }
  // The cell a one-element increment writes for a, e and factor.
  std::int32_t incrementCell(std::int32_t a, std::int32_t e, double factor) {
    engine.aLen = 1;
    Matrix m{};
    learnIncrement(makeVector({a}), 1, makeVector({e}), 1, m, factor);
    return m[1];
  }
};

TEST_F(KernelsTest, LearnPairScalesTheProductBackByUnity) {
  struct Case {
    std::int32_t option, a, b, cell;
  };
  // Halves round to the even neighbour: 5 x 5 / 10 = 2.5 gives 2, and 3 x 5 / 10 = 1.5 also gives
  // 2. In the last case 65536 x 32768 = 2^31 wraps to -2^31, and a tenth of that, -214748364.8,
  // rounds to -214748365.
  const Case cases[] = {
      {1, 10, -10, -10}, {2, 10, -10, -10}, {1, 0, -10, 0},   {2, 0, -10, 0},  {1, 10, 0, 0},
      {1, 15, 10, 15},   {2, 15, 10, 15},   {1, 5, 5, 2},     {2, 5, 5, 2},    {1, 3, 5, 2},
      {1, 9999, 10, 9999},
      // The 32-bit product wraps before the division.
      {1, 65536, 32768, -214748365},
  };
  for (const Case& c : cases) {
    engine.transferOption = c.option;
    EXPECT_EQ(learnedCell(c.a, c.b), c.cell) << "option " << c.option << ", " << c.a << " x " << c.b;
  }
}

// With aLen 2 and three columns, row 1 covers cells 1 to 3 and row 2 covers cells 3 to 5. Cell 3
// first receives 30 and then -10, so the order of the rows decides the result; cell 6 is not
// reached.
TEST_F(KernelsTest, LearnPairLeavesInASharedCellWhatTheLastPairWrote) {
  engine.aLen = 2;
  Matrix m{};
  learnPair(makeVector({10, -10}), 2, makeVector({10, 20, 30}), 3, m);
  EXPECT_EQ((std::array{m[1], m[2], m[3], m[4], m[5], m[6]}),
            (std::array<std::int32_t, 6>{10, 20, -10, -20, -30, 0}));
}

TEST_F(KernelsTest, LearnIncrementOfOneCell) {
  struct Case {
    std::int32_t option, a, e;
    double factor;
    std::int32_t cell;
  };
  // Ties go to even here too: 2.5 gives 2 and 7.5 gives 8. Option 2 multiplies by the element and
  // divides by unity, so a = 20 with e = -10 gives -20, whereas option 1 does not scale by a.
  const Case cases[] = {
      {1, 10, 10, 0.25, 2},   {1, 10, -10, 0.25, -2}, {1, 10, 10, 0.75, 8},  {1, 10, -7, 1.0, -7},
      {1, 0, 10, 1.0, 0},     {1, 10, 0, 1.0, 0},     {2, 10, -10, 0.25, -2}, {2, 20, -10, 1.0, -20},
      // The very first cell of a call with an element neither 0 nor unity.
      {1, 20, 10, 1.0, 0},
      // One past the 32-bit range after rounding is stored wrapped.
      {1, 10, 2, 1073741824.0, kMin},
  };
  for (const Case& c : cases) {
    engine.transferOption = c.option;
    EXPECT_EQ(incrementCell(c.a, c.e, c.factor), c.cell)
        << "option " << c.option << ", a " << c.a << ", e " << c.e << ", f " << c.factor;
  }
}

TEST_F(KernelsTest, LearnIncrementOptionOneRepeatsTheRunningValueForOtherElements) {
  engine.aLen = 3;
  Matrix m{};
  learnIncrement(makeVector({10, 20, 9999}), 3, makeVector({10, -10}), 2, m, 1.0);
  // Captures the matrix by reference, so the same lambda shows the cells as they stand after each
  // later call.
  auto row = [&](std::int32_t r) { return std::array{m[cellIndex(r, 1)], m[cellIndex(r, 2)]}; };
  // Row 1 leaves the running value at -10. Elements 20 and 9999 are neither 0 nor unity, so their
  // rows store that -10 in both columns and ignore e.
  EXPECT_EQ(row(1), (std::array<std::int32_t, 2>{10, -10}));
  EXPECT_EQ(row(2), (std::array<std::int32_t, 2>{-10, -10}));
  EXPECT_EQ(row(3), (std::array<std::int32_t, 2>{-10, -10}));

  // A zero element resets the running value; a new call starts it at 0.
  learnIncrement(makeVector({0, 20, 10}), 3, makeVector({10, 10}), 2, m, 1.0);
  // Cells are replaced, not added to: row 1 held 10 and -10 from the previous call.
  EXPECT_EQ(row(1), (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(row(2), (std::array<std::int32_t, 2>{0, 0}));
  EXPECT_EQ(row(3), (std::array<std::int32_t, 2>{10, 10}));
  // The previous call ended with a running value of 10, so a 0 here shows that nothing carries
  // over between calls.
  learnIncrement(makeVector({20}), 1, makeVector({10}), 1, m, 1.0);
  EXPECT_EQ(m[1], 0);
}

TEST_F(KernelsTest, LearnIncrementFaultsBeyondTheRangeOfRoundAndOfADouble) {
  // 10 x 1e30 is still a finite double but too large to round to an integer, hence the invalid
  // operation. 10 x 1e308 exceeds the double range itself and overflows before any rounding.
  EXPECT_EQ(floatFaultOf([&] { incrementCell(10, 10, 1e30); }), kInvalid);
  EXPECT_EQ(floatFaultOf([&] { incrementCell(10, 10, 1e308); }), kOverflow);
  engine.transferOption = 2;
  EXPECT_EQ(floatFaultOf([&] { incrementCell(10, 10, 1e30); }), kInvalid);
  EXPECT_EQ(floatFaultOf([&] { incrementCell(1000, 1000, 1e308); }), kOverflow);
}

TEST_F(KernelsTest, AddMatrixProcessesASharedCellOncePerPair) {
  engine.aLen = 2;
  Matrix first{};
  Matrix second{};
  first.fill(1);
  second.fill(10);
  first[2] = kMax;
  second[2] = 1;
  Matrix separate{};
  addMatrix(first, 2, 3, second, separate);
  EXPECT_EQ((std::array{separate[1], separate[2], separate[3], separate[4], separate[5], separate[6]}),
            (std::array<std::int32_t, 6>{11, kMin, 11, 11, 11, 0}));
  // With the output the same as the first input, shared cell 3 is added to twice: 1 + 10 = 11,
  // then 11 + 10 = 21. The separate output above gets 11 both times. Cell 6 lies outside both rows
  // and keeps its 1.
  addMatrix(first, 2, 3, second, first);
  EXPECT_EQ((std::array{first[1], first[2], first[3], first[4], first[5], first[6]}),
            (std::array<std::int32_t, 6>{11, kMin, 21, 11, 11, 1}));
}

TEST_F(KernelsTest, RecallOfBothOptions) {
  engine.aLen = 2;
  Matrix w{};
  setRows(w, {{3, 5}, {7, 11}});
  struct Case {
    std::int32_t option;
    Vector a;
    std::array<std::int32_t, 2> out;
  };
  // Option 1 sums whole weights down a column for each non-zero element, whatever its size or
  // sign: 3 + 7 and 5 + 11. Option 2 runs along a row and scales by a / unity, so 10, 10 gives 3 +
  // 5 and 7 + 11. For 5, 5 the second output goes 3.5 to 4, then 4 + 5.5 = 9.5 to 10; rounding
  // only at the end would give 9.
  const Case cases[] = {
      {1, makeVector({10, 10}), {10, 16}},
      {2, makeVector({10, 10}), {8, 18}},
      {1, makeVector({10, 0}), {3, 5}},
      {1, makeVector({-3, 9999}), {10, 16}},
      {0, makeVector({10, 0}), {3, 5}},
      {2, makeVector({10, 0}), {3, 7}},
      {2, makeVector({5, 5}), {4, 10}},
  };
  for (const Case& c : cases) {
    engine.transferOption = c.option;
    Vector out = makeVector({99, 99, 99});
    recall(w, 2, 2, c.a, out);
    EXPECT_EQ((std::array{out[1], out[2]}), c.out) << "option " << c.option << ", a " << c.a[1] << " " << c.a[2];
    // The third element is a marker: recall must write no more outputs than its count asks for.
    EXPECT_EQ(out[3], 99);
  }
}

TEST_F(KernelsTest, RecallOptionTwoRoundsAfterEveryTerm) {
  engine.aLen = 2;
  engine.transferOption = 2;
  Matrix w{};
  setRows(w, {{1, 1}, {0, 0}});
  Vector out{};
  // Each term is 1 x 5 / 10 = 0.5, which rounds to 0 before the next is added; a single rounding
  // at the end would give 1.
  recall(w, 2, 1, makeVector({5, 5}), out);
  EXPECT_EQ(out[1], 0);
}

TEST_F(KernelsTest, RecallOptionOneWrapsItsSum) {
  engine.aLen = 2;
  Matrix w{};
  setRows(w, {{kMax}, {1}});
  Vector out{};
  recall(w, 2, 1, makeVector({10, 10}), out);
  EXPECT_EQ(out[1], kMin);
}

TEST_F(KernelsTest, ThresholdAgainstLimit) {
  engine.limit = 0.5;
  // The limit is inclusive, so 5 / 10 = 0.5 becomes unity while 4 becomes 0. Input and output are
  // the same vector, and the 7 beyond the count of 4 stays.
  Vector v = makeVector({5, 4, -30, 10, 7});
  thresholdVector(v, v, 4);
  EXPECT_EQ(v, makeVector({10, 0, 0, 10, 7}));

  engine.limit = 0.0;
  Vector out{};
  thresholdVector(makeVector({0, -1}), out, 2);
  EXPECT_EQ(out, makeVector({10, 0}));

  // The quotient is compared in extended precision with the limit as read.
  engine.unity = 3;
  engine.limit = 1.0 / 3.0;
  thresholdVector(makeVector({1}), out, 1);
  EXPECT_EQ(out[1], 3);
}

TEST_F(KernelsTest, FormErrorTurnsTheRecalledVectorIntoTargetMinusRecalled) {
  Vector recalled = makeVector({10, 0, 1, 5});
  // The subtraction wraps, so kMin - 1 becomes kMax, and the fourth element is past the count and
  // keeps its 5.
  formError(makeVector({0, 10, kMin, 9}), recalled, 3);
  EXPECT_EQ(recalled, makeVector({-10, 10, kMax, 5}));
}

TEST_F(KernelsTest, BitErrorLineContinuesTheOpenLine) {
  engine.runMode = 1;
  engine.berSum = 12.5;
  resultsFile.writeText("TS# 4");
  EXPECT_FALSE(compareExact(makeVector({1, 2, 3, 4}), makeVector({0, 2, 0, 0}), 4));
  EXPECT_EQ(results(), crlf("TS# 4 BEC =      3  BER =     12.5 RESULT =FALSE\n"));
  // The sum grows by the mean of the previous and current error counts, here (0 + 3) / 2 = 1.5.
  // The line is written with the sum from before that step, 12.5.
  EXPECT_EQ(engine.berSum, 14.0);
  EXPECT_EQ(engine.prevBec, 3);
}

TEST_F(KernelsTest, ThreeComparisonsAtTheStartOfARun) {
  engine.runMode = 3;
  const Vector target = makeVector({10, 10});
  EXPECT_FALSE(compareExact(target, makeVector({0, 0}), 2));
  EXPECT_FALSE(compareExact(target, makeVector({10, 0}), 2));
  EXPECT_TRUE(compareExact(target, makeVector({10, 10}), 2));
  // The printed sums trail by one comparison: 0.0, then 0 + (0 + 2) / 2 = 1.0, then 1.0 + (2 + 1)
  // / 2 = 2.5. The last step, (1 + 0) / 2, appears only in berSum.
  EXPECT_EQ(results(), crlf(" BEC =      2  BER =      0.0 RESULT =FALSE\n"
                            " BEC =      1  BER =      1.0 RESULT =FALSE\n"
                            " BEC =      0  BER =      2.5 RESULT =TRUE\n"));
  EXPECT_EQ(engine.berSum, 3.0);
  EXPECT_EQ(engine.prevBec, 0);
}

TEST_F(KernelsTest, OnlyRunModesOneThreeAndFourWriteTheBitErrorLine) {
  for (std::int32_t mode : {0, 1, 2, 3, 4, 5}) {
    // Each mode needs a fresh results file, or the text of the earlier modes would be part of the
    // comparison.
    openResults();
    engine.runMode = mode;
    engine.berSum = 0.0;
    engine.prevBec = 2;
    EXPECT_TRUE(compareTolerant(makeVector({10}), makeVector({10}), 1));
    const bool writes = mode == 1 || mode == 3 || mode == 4;
    EXPECT_EQ(results(), writes ? crlf(" BEC =      0  BER =      0.0 RESULT =TRUE\n") : "") << mode;
    // The sum and the previous count advance in modes that write nothing as well: (2 + 0) / 2 = 1.
    EXPECT_EQ(engine.berSum, 1.0) << mode;
    EXPECT_EQ(engine.prevBec, 0) << mode;
  }
}

TEST_F(KernelsTest, ComparisonCounts) {
  struct Case {
    bool tolerant;
    double limit;
    Vector target, recalled;
    std::int32_t n;
    bool ok;
    std::int32_t bec;
  };
  const Vector nine = makeVector({10, 0, 10, 0, 10, 0, 10, 0, 9999});
  // The tolerant test accepts a difference equal to the limit, so 0.0 passes identical vectors
  // while -0.1 rejects all nine elements. With a count of 2, the mismatch in the third element is
  // not seen.
  const Case cases[] = {
      {false, 0.5, nine, nine, 9, true, 0},
      {true, 0.5, nine, nine, 9, true, 0},
      {true, 0.0, nine, nine, 9, true, 0},
      {true, -0.1, nine, nine, 9, false, 9},
      {true, 0.5, nine, makeVector({10, 0, 10, 0, 10, 0, 10, 0, 10}), 9, false, 1},
      {false, 0.5, makeVector({1, 2, 3}), makeVector({-1, -2, -3}), 3, false, 3},
      {false, 0.5, makeVector({1, 2, 3}), makeVector({1, 2, -3}), 2, true, 0},
      // A difference of 2^31 wraps to itself and so passes the |d| < 1 test.
      {false, 0.5, makeVector({0}), makeVector({kMin}), 1, true, 0},
  };
  engine.runMode = 2;
  for (const Case& c : cases) {
    engine.limit = c.limit;
    const bool ok = c.tolerant ? compareTolerant(c.target, c.recalled, c.n)
                               : compareExact(c.target, c.recalled, c.n);
    EXPECT_EQ(ok, c.ok) << "limit " << c.limit << ", n " << c.n;
    EXPECT_EQ(engine.prevBec, c.bec) << "limit " << c.limit << ", n " << c.n;
  }
}

TEST_F(KernelsTest, UnityZeroFaultsWhereTheKernelsDivide) {
  engine.unity = 0;
  engine.aLen = 2;
  const Vector tens = makeVector({10, 10});
  Vector out = makeVector({77, 77});
  Matrix m{};
  m.fill(77);

  // Zero over zero is an invalid operation, while 5 over zero is a division by zero, so the first
  // element decides which fault is raised.
  EXPECT_EQ(floatFaultOf([&] { thresholdVector(makeVector({0, 5}), out, 2); }), kInvalid);
  EXPECT_EQ(floatFaultOf([&] { thresholdVector(makeVector({5, 0}), out, 2); }), kByZero);
  EXPECT_EQ(out, makeVector({77, 77}));

  // Option 1 divides only where both elements are non-zero.
  EXPECT_EQ(floatFaultOf([&] { learnPair(makeVector({0, 10}), 2, tens, 2, m); }), kByZero);
  // Row 1 stores its zeros without dividing; the fault comes in row 2 before cell 3 is stored, so
  // its 77 remains.
  EXPECT_EQ((std::array{m[1], m[2], m[3]}), (std::array<std::int32_t, 3>{0, 0, 77}));
  EXPECT_EQ(floatFaultOf([&] { recall(m, 2, 2, tens, out); }), "");

  engine.transferOption = 2;
  m.fill(77);
  EXPECT_EQ(floatFaultOf([&] { learnPair(tens, 2, tens, 2, m); }), kByZero);
  EXPECT_EQ(floatFaultOf([&] { learnPair(makeVector({0}), 1, tens, 1, m); }), kInvalid);
  EXPECT_EQ(floatFaultOf([&] { learnIncrement(tens, 2, tens, 2, m, 1.0); }), kByZero);
  EXPECT_EQ(m[1], 77);
  out = makeVector({77, 77});
  EXPECT_EQ(floatFaultOf([&] { recall(m, 2, 2, tens, out); }), kByZero);
  // Option 2 clears an output before summing into it, so the fault leaves the first at 0 and the
  // second untouched.
  EXPECT_EQ(out, makeVector({0, 77}));
}

}  // namespace
}  // namespace ham
