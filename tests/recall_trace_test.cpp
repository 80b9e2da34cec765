#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/analysis/recall_trace.h"
#include "test_support.h"

namespace ham {
namespace {

class RecallTraceTest : public test::EngineTest {
 protected:
  void SetUp() override {
    test::EngineTest::SetUp();
    engine.aLen = 3;
    engine.bLen = 2;
    engine.unity = 10;
  }
  // A state or a pair from digits ("101", "01"), scaled by unity.
  static Vector scaled(const std::string& digits) {
    Vector v{};
    for (std::size_t i = 0; i < digits.size(); ++i) v[i + 1] = digits[i] == '1' ? 10 : 0;
    return v;
  }
  static PairValues pair(const std::string& a, const std::string& b) { return {scaled(a), scaled(b)}; }
  static TraceState state(const std::string& a, const std::string& b) { return {scaled(a), scaled(b)}; }
};

// Stored before complement before spurious, the lowest K of equals, the
// nearest pair by Hamming distance over both sides.
TEST_F(RecallTraceTest, VerdictNamesTheStoredTheComplementOrTheNearestPair) {
  const PairList pairs = {pair("101", "01"), pair("010", "10"), pair("101", "01"), pair("111", "00")};
  const struct {
    TraceState state;
    TraceVerdict verdict;
  } cases[] = {
      {state("101", "01"), {VerdictKind::Stored, 1, 0, TraceEnd::Fixed, 1}},
      {state("010", "10"), {VerdictKind::Stored, 2, 0, TraceEnd::Fixed, 1}},
      {state("000", "11"), {VerdictKind::Complement, 4, 5, TraceEnd::Fixed, 1}},
      {state("001", "01"), {VerdictKind::Spurious, 1, 1, TraceEnd::Fixed, 1}},
      {state("110", "00"), {VerdictKind::Spurious, 4, 1, TraceEnd::Fixed, 1}},
      {state("000", "00"), {VerdictKind::Spurious, 2, 2, TraceEnd::Fixed, 1}},
  };
  for (const auto& c : cases) EXPECT_EQ(traceVerdict(c.state, pairs, TraceEnd::Fixed, 1), c.verdict);
  // The complement of pair 1 is pair 2 itself: stored wins.
  EXPECT_EQ(traceVerdict(state("010", "10"), {pair("101", "01"), pair("010", "10")}, TraceEnd::Cycle, 2),
            (TraceVerdict{VerdictKind::Stored, 2, 0, TraceEnd::Cycle, 2}));
}

// E = - sum x_i W(i, j) y_j over the bipolar forms, W through cellIndex.
TEST_F(RecallTraceTest, EnergyIsTheBipolarFormOfTheMatrix) {
  const std::int32_t w[3][2] = {{5, -7}, {2, 0}, {-1, 4}};
  for (int i = 1; i <= 3; ++i) {
    for (int j = 1; j <= 2; ++j) engine.matW[cellIndex(i, j)] = w[i - 1][j - 1];
  }
  // x = (1, -1, 1), y = (-1, 1): x W y = (-5 - 7) - (-2 + 0) + (1 + 4) = -5.
  EXPECT_EQ(pairEnergy(scaled("101"), scaled("01")), 5);
  EXPECT_EQ(pairEnergy(scaled("000"), scaled("00")), -3);
  engine.matW[cellIndex(1, 1)] = 2147483647;
  engine.matW[cellIndex(2, 1)] = -2147483647 - 1;
  // x = (1, -1, -1), y = (1, -1): rows (MAX + 7), -(MIN - 0), -(-1 - 4), beyond 32 bits.
  EXPECT_EQ(pairEnergy(scaled("100"), scaled("10")), -((2147483647LL + 7) + 2147483648LL + 5));
}

// Each pair's own A pattern is traced once more as the probe with nothing
// flipped: where it ends, and the first pair that ends in the same state.
// With W(1, 1) the only weight, a recall keeps element A1 alone: 100/10 or
// 000/00.
TEST_F(RecallTraceTest, BasinsTellWherePairsEndWithoutFlips) {
  engine.limit = 0.5;
  engine.matW[cellIndex(1, 1)] = 10;
  const PairList pairs = {pair("000", "00"), pair("101", "01"), pair("011", "11"), pair("110", "01")};
  const Basins basins = basinsOfAttraction(pairs, {1, 10, 1, kDefaultTraceRounds}, nullptr);
  EXPECT_EQ(basins.radius, (std::vector<std::int32_t>{0, -1, -1, -1}));
  const TraceVerdict onPair1{VerdictKind::Stored, 1, 0, TraceEnd::Fixed, 1};
  const TraceVerdict nearPair1{VerdictKind::Spurious, 1, 2, TraceEnd::Fixed, 1};
  EXPECT_EQ(basins.unflipped,
            (std::vector<UnflippedEnd>{{onPair1, 1}, {nearPair1, 2}, {onPair1, 1}, {nearPair1, 2}}));
}

}  // namespace
}  // namespace ham
