// Capacity: random pattern sets and training points, one of them derived by
// hand where training must fail.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "engine/analysis/capacity.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/state/saved_engine.h"
#include "engine_fixtures.h"

namespace ham {
namespace {

using test::makeVector;

// Mode 2, MAX Presentations 10, A Len 1, B Len 1, BETA 0.5, LIMIT 0.5,
// option 1, UNITY 10.
RunSetup oneByOne() {
  RunSetup setup;
  setup.runMode = 2;
  setup.maxPresentations = 10;
  setup.aLen = setup.bLen = 1;
  setup.beta = setup.limit = 0.5;
  return setup;
}

using Capacity = test::EngineTest;

TEST_F(Capacity, TwoPairsWithOneAAndTwoBsNeverConverge) {
  // Pairs 1 -> 1 and 1 -> 0. Initial learning: +10 x +10 / 10 = 10, then
  // +10 x -10 / 10 = -10, so W = 0. Each presentation: pair 1 recalls 0
  // (0 / 10 < 0.5), error 10, W += round(0.5 x 10) = 5; pair 2 recalls
  // 10 (5 / 10 >= 0.5), error -10, W back to 0. After ten presentations W = 0
  // recalls 0: pair 2 exact, pair 1 not.
  PairList pairs(2);
  pairs[0].a = pairs[1].a = makeVector({1});
  pairs[0].b = makeVector({1});
  const SavedEngine saved;
  const TrainingOutcome outcome = quietTraining(oneByOne(), pairs, nullptr);
  EXPECT_FALSE(outcome.converged);
  EXPECT_EQ(outcome.presentations, 10);
  EXPECT_EQ(outcome.r2, 0.0);
  EXPECT_EQ(outcome.bitErrors, 2);
  EXPECT_EQ(engine.matW[1], 0);
  EXPECT_EQ(exactRecalls(pairs), 1);
}

TEST_F(Capacity, RandomSetsFollowTheirSeedAndDensity) {
  const PairList set = randomPairs(40, 9, 5, 0.5, 3);
  EXPECT_EQ(randomPairs(40, 9, 5, 0.5, 3).size(), 40u);
  for (std::size_t k = 0; k < set.size(); ++k) {
    const PairValues again = randomPairs(40, 9, 5, 0.5, 3)[k];
    EXPECT_EQ(set[k].a, again.a);
    EXPECT_EQ(set[k].b, again.b);
  }
  // The first P pairs of a longer set are the set of P pairs.
  const PairList shorter = randomPairs(10, 9, 5, 0.5, 3);
  for (std::size_t k = 0; k < shorter.size(); ++k) EXPECT_EQ(shorter[k].a, set[k].a);
  EXPECT_NE(randomPairs(40, 9, 5, 0.5, 4)[0].a, set[0].a);
  // Elements past the lengths stay 0; density 0 and 1 give no ones and all ones.
  std::int64_t ones = 0;
  for (const PairValues& pair : set) {
    EXPECT_EQ(std::count(pair.a.begin() + 10, pair.a.end(), 0), kVectorLength - 9);
    ones += std::count(pair.a.begin(), pair.a.end(), 1);
  }
  EXPECT_GT(ones, 40 * 9 / 4);
  EXPECT_LT(ones, 40 * 9 * 3 / 4);
  EXPECT_EQ(randomPairs(3, 9, 5, 0.0, 3)[2].a, Vector{});
  EXPECT_EQ(randomPairs(3, 2, 1, 1.0, 3)[2].a, makeVector({1, 1}));
}

TEST_F(Capacity, TablePointsTrainNestedSetsAndLeaveTheEngineAlone) {
  engine.matW[1] = 77;
  engine.aLen = 4;
  const CapacityRequest request{16, 4, 0.5, 5};
  const std::vector<CapacityRow> rows = capacityTable(oneByOne(), request, nullptr);
  ASSERT_EQ(rows.size(), 4u);
  EXPECT_EQ(engine.matW[1], 77);
  EXPECT_EQ(engine.aLen, 4);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].pairs, static_cast<std::int32_t>(4 * (i + 1)));
    // A 1 x 1 memory stores nothing with a pair 0 -> 1 (an A of zeros recalls
    // 0) or with both 1 -> 0 and 1 -> 1: then the point must fail.
    const PairList set = randomPairs(rows[i].pairs, 1, 1, 0.5, 5);
    const auto has = [&](std::int32_t a, std::int32_t b) {
      return std::any_of(set.begin(), set.end(), [&](const PairValues& p) { return p.a[1] == a && p.b[1] == b; });
    };
    if (has(0, 1) || (has(1, 0) && has(1, 1))) {
      EXPECT_FALSE(rows[i].training.converged) << rows[i].pairs;
      EXPECT_EQ(rows[i].training.presentations, 10);
      EXPECT_LT(rows[i].exactShare, 1.0);
    }
  }
  // The largest set holds such a pair, so its point fails.
  const PairList all = randomPairs(16, 1, 1, 0.5, 5);
  EXPECT_TRUE(std::any_of(all.begin(), all.end(), [](const PairValues& p) { return p.a[1] == 0 && p.b[1] == 1; }));
}

}  // namespace
}  // namespace ham
