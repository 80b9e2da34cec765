// Recall both ways, settling and the noise table, on small matrices whose
// figures are derived by hand in the comments.
#include <gtest/gtest.h>

#include <string>

#include "engine/analysis/bidirectional_recall.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/math/kernels.h"
#include "engine_fixtures.h"
#include "output/errors.h"
#include "ui/analysis/noise.h"
#include "ui/analysis/settle.h"

namespace ham {
namespace {

using test::makeVector;

class BidirectionalRecall : public test::ResultsTest {
 protected:
  // A Len 3, B Len 2, UNITY 10, LIMIT 0.5, option 1, and the matrix with the
  // A-index rows (10, -10), (10, -10), (-10, 10): it stores the pairs
  // 110 -> 10 and 001 -> 01 both ways.
  void SetUp() override {
    ResultsTest::SetUp();
    engine.aLen = 3;
    engine.bLen = 2;
    engine.unity = 10;
    engine.limit = 0.5;
    engine.transferOption = 1;
    setRows(engine.matW, {{10, -10}, {10, -10}, {-10, 10}});
  }
  static PairList storedPairs() {
    PairList pairs(2);
    pairs[0].a = makeVector({1, 1, 0});
    pairs[0].b = makeVector({1, 0});
    pairs[1].a = makeVector({0, 0, 1});
    pairs[1].b = makeVector({0, 1});
    return pairs;
  }
};

TEST_F(BidirectionalRecall, ReverseRecallIsTheForwardRecallOfTheTransposedMatrix) {
  // Option 1, B = (10, 0): out[a] is cell (a, 1) alone: (10, 10, -10).
  Vector out{};
  recallReverse(engine.matW, 3, 2, makeVector({10, 0}), out);
  EXPECT_EQ(out, makeVector({10, 10, -10}));

  // A square matrix (one stride for it and its transpose) with cells 1, -2,
  // 3, ... row by row: recalling B to A through it is recalling A to B through
  // its transpose, term for term, in both options.
  engine.bLen = 3;
  Matrix w{};
  Matrix transposed{};
  std::int32_t value = 1;
  for (std::int32_t a = 1; a <= 3; ++a) {
    for (std::int32_t b = 1; b <= 3; ++b, ++value) {
      w[cellIndex(a, b)] = transposed[cellIndex(b, a)] = value % 2 == 1 ? value * 7 : -value * 7;
    }
  }
  for (const std::int32_t option : {1, 2}) {
    engine.transferOption = option;
    for (const Vector& b : {makeVector({10, 0, 0}), makeVector({0, 10, 10}), makeVector({10, 10, 10}),
                            makeVector({5, 0, 15})}) {
      Vector reverse{};
      Vector forward{};
      recallReverse(w, 3, 3, b, reverse);
      recall(transposed, 3, 3, b, forward);
      EXPECT_EQ(reverse, forward) << "option " << option;
    }
  }
}

TEST_F(BidirectionalRecall, ReverseRecallInBothOptions) {
  // The 2 x 2 matrix of the recall kernel's example: cells (1, 1) = 3,
  // (1, 2) = 5, (2, 1) = 7, (2, 2) = 11; B = (10, 10). Option 1 sums the
  // cells (a, b) over b: (3 + 5, 7 + 11). Option 2 sums cell (b, a) over b,
  // the cells that the forward recall of option 2 reads for each pair of
  // indices: (3 + 7, 5 + 11).
  engine.aLen = 2;
  engine.bLen = 2;
  engine.matW[cellIndex(1, 1)] = 3;
  engine.matW[cellIndex(1, 2)] = 5;
  engine.matW[cellIndex(2, 1)] = 7;
  engine.matW[cellIndex(2, 2)] = 11;
  const struct {
    std::int32_t option;
    Vector expected;
  } cases[] = {{1, makeVector({8, 18})}, {2, makeVector({10, 16})}};
  for (const auto& c : cases) {
    engine.transferOption = c.option;
    Vector out{};
    recallReverse(engine.matW, 2, 2, makeVector({10, 10}), out);
    EXPECT_EQ(out, c.expected) << "option " << c.option;
  }
  engine.unity = 0;
  EXPECT_EQ(test::floatFaultOf([] {
              Vector out{};
              recallReverse(engine.matW, 2, 2, makeVector({10, 10}), out);
            }),
            "Floating point division by zero");
}

TEST_F(BidirectionalRecall, SettlesANoisyPatternInTwoRounds) {
  // From A = 100: B = threshold(10, -10) = 10, A = threshold(10, 10, -10) =
  // 110, which differs; from 110: B = threshold(20, -20) = 10 and A = 110
  // again, so the second round changes nothing.
  EXPECT_EQ(csvText(settleCsv(settle(makeVector({10, 0, 0})))), "rounds,settled,a,b\n2,1,110,10\n");
  // A stored pattern is settled after its first round.
  EXPECT_EQ(csvText(settleCsv(settle(makeVector({0, 0, 10})))), "rounds,settled,a,b\n1,1,001,01\n");
}

TEST_F(BidirectionalRecall, NoiseTableOfTwoStoredPairs) {
  // A to B, k = 1: pair 1 (110) recalls 10 whichever element flips (sums 10,
  // 10 and 10 - 10 + 10 in b1); pair 2 (001) recalls 00 from 101, 011 and
  // 000: one wrong element each. k = 2: pair 1 recalls 00 (one wrong), pair 2
  // recalls 10 (two wrong). k = 3: each recalls the other pair's B.
  NoiseRequest request;
  request.maxFlips = 3;
  EXPECT_EQ(csvText(noiseCsv(noiseTable(storedPairs(), request, nullptr))),
            "k,recalls,exact,exact_share,mean_bit_errors\n"
            "0,2,2,1.000000,0.000000\n"
            "1,6,3,0.500000,0.500000\n"
            "2,6,0,0.000000,1.500000\n"
            "3,2,0,0.000000,2.000000\n");
  // B to A, k = 1: 00 and 11 both recall 000, two wrong elements for pair 1
  // and one for pair 2; k = 2: each recalls the other pair's A (three
  // wrong). K past B Len stops at B Len.
  request.direction = RecallDirection::BToA;
  EXPECT_EQ(csvText(noiseCsv(noiseTable(storedPairs(), request, nullptr))),
            "k,recalls,exact,exact_share,mean_bit_errors\n"
            "0,2,2,1.000000,0.000000\n"
            "1,4,0,0.000000,1.500000\n"
            "2,2,0,0.000000,3.000000\n");
  EXPECT_EQ(exactRecalls(storedPairs()), 2);
}

TEST_F(BidirectionalRecall, LargeCombinationCountsAreSampledFromTheSeed) {
  // A Len 128 and 200 pairs: 128 x 200 recalls for k = 1 are all made;
  // C(128, 2) x 200 is above a million, so k = 2 is a sample.
  engine.aLen = 128;
  for (std::int32_t a = 1; a <= 128; ++a) {
    for (std::int32_t b = 1; b <= 2; ++b) engine.matW[cellIndex(a, b)] = (a * 7 + b * 3) % 11 - 5;
  }
  PairList pairs;
  for (int copy = 0; copy < 100; ++copy) {
    for (const PairValues& pair : storedPairs()) pairs.push_back(pair);
  }
  NoiseRequest request;
  request.maxFlips = 2;
  request.samples = 500;
  request.seed = 7;
  const std::vector<NoiseRow> rows = noiseTable(pairs, request, nullptr);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_FALSE(rows[1].sampled);
  EXPECT_EQ(rows[1].recalls, 128 * 200);
  EXPECT_TRUE(rows[2].sampled);
  EXPECT_EQ(rows[2].recalls, 500);
  EXPECT_EQ(csvText(noiseCsv(noiseTable(pairs, request, nullptr))), csvText(noiseCsv(rows)));
  request.seed = 8;
  EXPECT_NE(csvText(noiseCsv(noiseTable(pairs, request, nullptr))), csvText(noiseCsv(rows)));
}

TEST(Combinations, CountsAndCaps) {
  EXPECT_EQ(combinations(9, 0, 1000000), 1);
  EXPECT_EQ(combinations(9, 3, 1000000), 84);
  EXPECT_EQ(combinations(128, 2, 1000000), 8128);
  EXPECT_EQ(combinations(128, 3, 1000000), 341376);
  EXPECT_EQ(combinations(128, 4, 1000000), 1000001);
  EXPECT_EQ(combinations(128, 124, 1000000), 1000001);
  EXPECT_EQ(combinations(128, 128, 1000000), 1);
}

// Asks to stop at the first question.
class StopAtOnce : public AnalysisProgress {
 public:
  bool proceed(std::int64_t, std::int64_t) override { return false; }
};

TEST_F(BidirectionalRecall, StopsWhenAsked) {
  engine.aLen = 20;
  NoiseRequest request;
  request.maxFlips = 4;
  StopAtOnce stop;
  EXPECT_THROW(noiseTable(storedPairs(), request, &stop), AnalysisStopped);
}

}  // namespace
}  // namespace ham
