// The kernels' fast path against their reference path, and the integer
// kernels against the addressing and matching rules written out literally,
// on random inputs with the edge values of the arithmetic mixed in: every
// cell, every element and the fault raised must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <random>
#include <sstream>
#include <string>

#include "engine/math/arithmetic.h"
#include "engine/math/kernel_paths.h"
#include "engine/math/kernels.h"
#include "engine_fixtures.h"

namespace ham {
namespace {

using test::floatFaultOf;

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr int kTrials = 1500;

// "" when got and want hold the same values, else the first that differs.
template <std::size_t N>
std::string firstDifference(const std::array<std::int32_t, N>& got, const std::array<std::int32_t, N>& want) {
  for (std::size_t i = 0; i < N; ++i) {
    if (got[i] != want[i]) {
      return "element " + std::to_string(i) + ": " + std::to_string(got[i]) + " against " +
             std::to_string(want[i]);
    }
  }
  return "";
}

// What one path left behind: the array it writes and the fault it raised.
template <typename Array>
struct Outcome {
  Array values;
  std::string fault;
};

// Runs path on a copy of start.
template <typename Array>
Outcome<Array> outcomeOf(const Array& start, const std::function<void(Array&)>& path) {
  Outcome<Array> outcome{start, ""};
  outcome.fault = floatFaultOf([&] { path(outcome.values); });
  return outcome;
}

template <typename Array>
std::string difference(const Outcome<Array>& got, const Outcome<Array>& want) {
  if (got.fault != want.fault) return "fault \"" + got.fault + "\" against \"" + want.fault + "\"";
  return firstDifference(got.values, want.values);
}

// Random kernel inputs drawn from the values where the arithmetic has its
// edges (0, unity, the ends of the 32-bit range, round's range, a double's
// range, non-finite reals) and from plain random values.
class Inputs {
 public:
  explicit Inputs(std::uint32_t seed) : random_(seed) {}

  bool chance(std::size_t percent) { return pick(100) < percent; }

  std::int32_t length() {
    const std::int32_t lengths[] = {0, 1, 2, 9, 27, 100, 128};
    return chance(50) ? lengths[pick(std::size(lengths))] : 1 + static_cast<std::int32_t>(pick(128));
  }

  std::int32_t unity() {
    const std::int32_t unities[] = {0,     1,     3,      10,     10,    1000, -10,
                                    46340, 46341, -46340, -46341, 65536, kMax, kMin};
    return chance(60) ? unities[pick(std::size(unities))] : 1 + static_cast<std::int32_t>(pick(1000));
  }

  // A weight, error or net value relative to unity u.
  std::int32_t value(std::int32_t u) {
    const std::uint32_t r = random_();
    switch (r % 8) {
      case 0: return 0;
      case 1: return u;
      case 2: return wrapNeg(u);
      case 3: return (r & 8) != 0 ? kMin : kMax;
      case 4: return 9999;
      case 5: return static_cast<std::int32_t>(random_());
      default: return static_cast<std::int32_t>(r / 8 % 2001) - 1000;
    }
  }

  double real() {
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    const double reals[] = {0.0,    -0.0,    0.25,   0.5,     0.75,   1.0,   -1.0,  1.0 / 3.0,
                            -0.1,   2.5,     0x1p31, -0x1p31, 0x1p32, -0x1p32, 1e10, -1e10,
                            1e30,   1e308,   -1e308, kInf,    -kInf,  kNaN,
                            std::nextafter(0x1p31, kInf), std::numeric_limits<double>::denorm_min()};
    if (chance(50)) return reals[pick(std::size(reals))];
    return std::uniform_real_distribution<double>(-4.0, 4.0)(random_);
  }

  // Elements 0 or u, as patterns are, now and then with other values among them.
  Vector pattern(std::int32_t u) {
    Vector v{};
    for (std::int32_t& element : v) element = chance(50) ? u : 0;
    if (chance(30)) {
      for (int k = 1 + static_cast<int>(pick(3)); k > 0; --k) v[1 + pick(kVectorLength)] = value(u);
    }
    return v;
  }

  // Elements 0, u or -u, as the initial learning's pairs are, now and then
  // with other values among them.
  Vector signedPattern(std::int32_t u) {
    Vector v = pattern(u);
    for (std::int32_t& element : v) {
      if (element == u && chance(50)) element = wrapNeg(u);
    }
    return v;
  }

  Vector vector(std::int32_t u) {
    Vector v{};
    for (std::int32_t& element : v) element = value(u);
    return v;
  }

  Matrix matrix(std::int32_t u) {
    Matrix m{};
    const bool small = chance(50);
    for (std::int32_t& cell : m) cell = small ? static_cast<std::int32_t>(random_() % 61) - 30 : value(u);
    return m;
  }

  // A random engine for the kernels: option, unity, limit, and the stride of
  // cellIndex, which is usually the A length the kernel is given.
  void engineFor(std::int32_t aLen) {
    engine.transferOption = chance(45) ? 1 : chance(90) ? 2 : 0;
    engine.unity = unity();
    engine.limit = real();
    engine.aLen = chance(90) ? aLen : length();
  }

 private:
  std::size_t pick(std::size_t n) { return std::uniform_int_distribution<std::size_t>(0, n - 1)(random_); }
  std::mt19937 random_;
};

std::string engineText() {
  std::ostringstream text;
  text << "option " << engine.transferOption << ", unity " << engine.unity << ", limit " << engine.limit
       << ", stride " << engine.aLen;
  return text.str();
}

// How often the fast path took a call, and how often the reference faulted:
// the inputs must reach both paths and the faults.
struct Tally {
  int fast = 0;
  int faults = 0;
  void expectBothPathsAndFaults() const {
    EXPECT_GT(fast, kTrials / 4);
    EXPECT_LT(fast, kTrials);
    EXPECT_GT(faults, 0);
  }
};

class KernelPathsTest : public test::EngineTest {
 protected:
  Inputs in{20240611};
  Tally tally;

  // Compares the kernel with the reference on start, and checks that the
  // fast path, where it declines, leaves start as it was.
  template <typename Array>
  void compare(const Array& start, const std::function<void(Array&)>& kernel,
               const std::function<void(Array&)>& referencePath, const std::function<bool(Array&)>& fastPath,
               const std::string& context) {
    const Outcome<Array> want = outcomeOf(start, referencePath);
    EXPECT_EQ(difference(outcomeOf(start, kernel), want), "") << context;
    Array probe = start;
    if (fastPath(probe)) {
      ++tally.fast;
    } else {
      EXPECT_EQ(firstDifference(probe, start), "") << "declined but wrote, " << context;
    }
    if (!want.fault.empty()) ++tally.faults;
  }
};

TEST_F(KernelPathsTest, LearnIncrementPathsAgree) {
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t aLen = in.length();
    const std::int32_t bLen = in.length();
    in.engineFor(aLen);
    const Vector a = in.pattern(engine.unity);
    const Vector error = in.vector(engine.unity);
    const double factor = in.real();
    std::ostringstream context;
    context << "trial " << trial << ", " << engineText() << ", " << aLen << " x " << bLen << ", factor "
            << factor;
    compare<Matrix>(
        in.matrix(engine.unity), [&](Matrix& m) { learnIncrement(a, aLen, error, bLen, m, factor); },
        [&](Matrix& m) { reference::learnIncrement(a, aLen, error, bLen, m, factor); },
        [&](Matrix& m) { return fast::learnIncrement(a, aLen, error, bLen, m, factor); }, context.str());
  }
  tally.expectBothPathsAndFaults();
}

TEST_F(KernelPathsTest, LearnPairPathsAgree) {
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t aLen = in.length();
    const std::int32_t bLen = in.length();
    in.engineFor(aLen);
    const Vector a = in.signedPattern(engine.unity);
    const Vector b = in.signedPattern(engine.unity);
    std::ostringstream context;
    context << "trial " << trial << ", " << engineText() << ", " << aLen << " x " << bLen;
    compare<Matrix>(
        in.matrix(engine.unity), [&](Matrix& m) { learnPair(a, aLen, b, bLen, m); },
        [&](Matrix& m) { reference::learnPair(a, aLen, b, bLen, m); },
        [&](Matrix& m) { return fast::learnPair(a, aLen, b, bLen, m); }, context.str());
  }
  tally.expectBothPathsAndFaults();
}

// What a correction left in the weights and in the increment, and its fault.
struct Correction {
  Matrix w;
  Matrix increment;
  std::string fault;
};

// The correction of w through increment by the kernel, and by its reference
// path: the reference increment added with addMatrix.
Correction correctedByKernel(const Correction& start, const Vector& a, std::int32_t aLen, const Vector& error,
                             std::int32_t bLen, double factor) {
  Correction c = start;
  c.fault = floatFaultOf([&] { addIncrement(c.w, a, aLen, error, bLen, c.increment, factor); });
  return c;
}
Correction correctedByReference(const Correction& start, const Vector& a, std::int32_t aLen, const Vector& error,
                                std::int32_t bLen, double factor) {
  Correction c = start;
  c.fault = floatFaultOf([&] {
    reference::learnIncrement(a, aLen, error, bLen, c.increment, factor);
    addMatrix(c.w, aLen, bLen, c.increment, c.w);
  });
  return c;
}

std::string difference(const Correction& got, const Correction& want) {
  if (got.fault != want.fault) return "fault \"" + got.fault + "\" against \"" + want.fault + "\"";
  const std::string w = firstDifference(got.w, want.w);
  return w.empty() ? firstDifference(got.increment, want.increment) : "weights, " + w;
}

TEST_F(KernelPathsTest, AddIncrementPathsAgree) {
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t aLen = in.length();
    // B lengths up to the A length half of the time, where the rows do not
    // overlap and the fast path can take the call.
    const std::int32_t bLen = in.chance(50) ? std::min(aLen, in.length()) : in.length();
    in.engineFor(aLen);
    const Vector a = in.pattern(engine.unity);
    const Vector error = in.vector(engine.unity);
    const double factor = in.real();
    const Correction start{in.matrix(engine.unity), in.matrix(engine.unity), ""};
    std::ostringstream context;
    context << "trial " << trial << ", " << engineText() << ", " << aLen << " x " << bLen << ", factor "
            << factor;
    const Correction want = correctedByReference(start, a, aLen, error, bLen, factor);
    EXPECT_EQ(difference(correctedByKernel(start, a, aLen, error, bLen, factor), want), "") << context.str();
    Correction probe = start;
    if (fast::addIncrement(probe.w, a, aLen, error, bLen, probe.increment, factor)) {
      ++tally.fast;
    } else {
      EXPECT_EQ(difference(probe, start), "") << "declined but wrote, " << context.str();
    }
    if (!want.fault.empty()) ++tally.faults;
  }
  tally.expectBothPathsAndFaults();
}

// The shapes and settings of training runs, where the fast paths of the
// initial learning and the correction must take the call (the correction
// where its rows do not overlap) and agree with the reference.
TEST_F(KernelPathsTest, TrainingShapesTakeTheFastPaths) {
  const std::pair<std::int32_t, std::int32_t> shapes[] = {{1, 1},   {1, 128}, {128, 1}, {7, 13},   {13, 7},
                                                          {64, 42}, {42, 64}, {27, 100}, {100, 27}, {128, 128}};
  for (const auto& [aLen, bLen] : shapes) {
    for (const std::int32_t option : {1, 2}) {
      for (const std::int32_t unity : {1, 10, -10, 46340}) {
        engine.aLen = aLen;
        engine.transferOption = option;
        engine.unity = unity;
        std::ostringstream context;
        context << engineText() << ", " << aLen << " x " << bLen;
        Vector a{};
        Vector b{};
        Vector pattern{};
        Vector error{};
        for (std::int32_t i = 1; i <= kVectorLength; ++i) {
          a[i] = in.chance(50) ? unity : wrapNeg(unity);
          b[i] = in.chance(50) ? unity : wrapNeg(unity);
          pattern[i] = in.chance(50) ? unity : 0;
          error[i] = in.chance(50) ? 0 : in.chance(50) ? unity : wrapNeg(unity);
        }
        Matrix learnt = in.matrix(unity);
        Matrix wantLearnt = learnt;
        EXPECT_TRUE(fast::learnPair(a, aLen, b, bLen, learnt)) << context.str();
        reference::learnPair(a, aLen, b, bLen, wantLearnt);
        EXPECT_EQ(firstDifference(learnt, wantLearnt), "") << context.str() << ", learnPair";
        const Correction start{in.matrix(unity), in.matrix(unity), ""};
        Correction got = start;
        const bool fastPath = fast::addIncrement(got.w, pattern, aLen, error, bLen, got.increment, 0.5);
        EXPECT_EQ(fastPath, bLen <= aLen || aLen == 1) << context.str();
        if (!fastPath) got = correctedByKernel(start, pattern, aLen, error, bLen, 0.5);
        EXPECT_EQ(difference(got, correctedByReference(start, pattern, aLen, error, bLen, 0.5)), "")
            << context.str() << ", correction";
      }
    }
  }
}

TEST_F(KernelPathsTest, RecallPathsAgree) {
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t aLen = in.length();
    const std::int32_t bLen = in.length();
    in.engineFor(aLen);
    const Matrix w = in.matrix(engine.unity);
    const Vector a = in.pattern(engine.unity);
    std::ostringstream context;
    context << "trial " << trial << ", " << engineText() << ", " << aLen << " x " << bLen;
    if (in.chance(10)) {  // recalled into the A vector itself
      compare<Vector>(
          a, [&](Vector& v) { recall(w, aLen, bLen, v, v); },
          [&](Vector& v) { reference::recall(w, aLen, bLen, v, v); },
          [&](Vector& v) { return fast::recall(w, aLen, bLen, v, v); }, context.str() + ", in place");
      continue;
    }
    compare<Vector>(
        in.vector(engine.unity), [&](Vector& out) { recall(w, aLen, bLen, a, out); },
        [&](Vector& out) { reference::recall(w, aLen, bLen, a, out); },
        [&](Vector& out) { return fast::recall(w, aLen, bLen, a, out); }, context.str());
  }
  tally.expectBothPathsAndFaults();
}

TEST_F(KernelPathsTest, ThresholdPathsAgree) {
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t n = in.length();
    in.engineFor(n);
    // Near limit x unity, where the quotient's rounding decides.
    const auto nearLimit = [&]() -> std::int32_t {
      const long double centre = static_cast<long double>(engine.limit) * engine.unity;
      if (!(std::fabs(centre) < 0x1p31L)) return 0;
      return static_cast<std::int32_t>(
          std::clamp<long double>(std::round(centre) + in.value(2) % 3, kMin, kMax));
    };
    Vector input = in.vector(engine.unity);
    for (std::int32_t& element : input) {
      if (in.chance(50)) element = nearLimit();
    }
    std::ostringstream context;
    context << "trial " << trial << ", " << engineText() << ", n " << n;
    if (in.chance(30)) {  // thresholded in place, as prediction does
      compare<Vector>(
          input, [&](Vector& v) { thresholdVector(v, v, n); },
          [&](Vector& v) { reference::thresholdVector(v, v, n); },
          [&](Vector& v) { return fast::thresholdVector(v, v, n); }, context.str() + ", in place");
      continue;
    }
    compare<Vector>(
        in.vector(engine.unity), [&](Vector& out) { thresholdVector(input, out, n); },
        [&](Vector& out) { reference::thresholdVector(input, out, n); },
        [&](Vector& out) { return fast::thresholdVector(input, out, n); }, context.str());
  }
  tally.expectBothPathsAndFaults();
}

// The matrix sum pair by pair, as the addressing rule states it.
void addPairByPair(const Matrix& first, std::int32_t rows, std::int32_t cols, const Matrix& second,
                   Matrix& dest) {
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      const std::int32_t k = cellIndex(r, c);
      dest[k] = wrapAdd(first[k], second[k]);
    }
  }
}

TEST_F(KernelPathsTest, AddMatrixProcessesEveryPairInOrder) {
  for (int trial = 0; trial < kTrials / 4; ++trial) {  // each trial checks four cases
    const std::int32_t rows = in.length();
    const std::int32_t cols = in.length();
    in.engineFor(rows);
    const Matrix first = in.matrix(engine.unity);
    const Matrix second = in.matrix(engine.unity);
    const Matrix dest = in.matrix(engine.unity);
    std::ostringstream context;
    context << "trial " << trial << ", stride " << engine.aLen << ", " << rows << " x " << cols;
    // The destination apart, as the first matrix, as the second, and as both.
    Matrix got = dest;
    Matrix want = dest;
    addMatrix(first, rows, cols, second, got);
    addPairByPair(first, rows, cols, second, want);
    EXPECT_EQ(firstDifference(got, want), "") << context.str();
    got = first;
    want = first;
    addMatrix(got, rows, cols, second, got);
    addPairByPair(want, rows, cols, second, want);
    EXPECT_EQ(firstDifference(got, want), "") << context.str() << ", into the first";
    got = second;
    want = second;
    addMatrix(first, rows, cols, got, got);
    addPairByPair(first, rows, cols, want, want);
    EXPECT_EQ(firstDifference(got, want), "") << context.str() << ", into the second";
    got = first;
    want = first;
    addMatrix(got, rows, cols, got, got);
    addPairByPair(want, rows, cols, want, want);
    EXPECT_EQ(firstDifference(got, want), "") << context.str() << ", doubled";
  }
}

TEST_F(KernelPathsTest, ComparisonsCountAsTheMatchingRuleStates) {
  engine.runMode = 2;
  for (int trial = 0; trial < kTrials; ++trial) {
    const std::int32_t n = in.length();
    in.engineFor(n);
    const Vector target = in.vector(engine.unity);
    Vector recalled = target;
    for (std::int32_t& element : recalled) {
      if (in.chance(20)) element = in.chance(50) ? wrapAdd(element, kMin) : in.value(engine.unity);
    }
    const bool tolerant = in.chance(50);
    const long double tolerance = tolerant ? static_cast<long double>(engine.unity) * engine.limit
                                           : std::numeric_limits<long double>::infinity();
    std::int32_t bec = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
      const std::int32_t d = wrapAbs(wrapSub(target[i], recalled[i]));
      if (!(d < 1 && d <= tolerance)) ++bec;
    }
    engine.prevBec = 0;
    const bool ok = tolerant ? compareTolerant(target, recalled, n) : compareExact(target, recalled, n);
    EXPECT_EQ(engine.prevBec, bec) << "trial " << trial << ", " << engineText() << ", tolerant " << tolerant;
    EXPECT_EQ(ok, bec == 0) << "trial " << trial;
  }
}

}  // namespace
}  // namespace ham
