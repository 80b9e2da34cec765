// The checks of the analyses' requests, which the window and the runner both
// make: what each refuses and the reason it gives.
#include <gtest/gtest.h>

#include <limits>
#include <string>

#include "ui/analysis/capacity.h"
#include "ui/analysis/noise.h"
#include "ui/analysis/sweep.h"

namespace ham {
namespace {

// Sets only the two fields the check is tested on; the rest of the request keeps its defaults, so
// a refusal can come only from K or the sample size.
NoiseRequest noise(std::int32_t k, std::int64_t samples) {
  NoiseRequest request;
  request.maxFlips = k;
  request.samples = samples;
  return request;
}

TEST(AnalysisRequests, NoiseNeedsANonNegativeKAndASample) {
  EXPECT_EQ(noiseRequestProblem(noise(0, 1)), "");
  EXPECT_EQ(noiseRequestProblem(noise(-1, 1)), "K must be 0 or more, not -1");
  EXPECT_EQ(noiseRequestProblem(noise(3, 0)), "the sample must hold 1 recall or more, not 0");
}

// A step equal to the maximum (8 of 8) passes, as do shares of exactly 0 and 1, so the limits
// themselves are allowed. The NaN row matters because every ordered comparison with NaN is false:
// a check that asked only whether the share is below 0 or above 1 would accept it.
TEST(AnalysisRequests, CapacityNeedsAStepUpToItsMaximumAndAShare) {
  const struct {
    CapacityRequest request;
    std::string problem;
  } cases[] = {
      {{8, 8, 0.5, 1}, ""},
      {{64, 8, 0.0, 1}, ""},
      {{64, 8, 1.0, 1}, ""},
      {{64, 0, 0.5, 1}, "the step must be 1 or more, not 0"},
      {{4, 8, 0.5, 1}, "the step (8) must not exceed the largest number of pairs (4)"},
      {{64, 8, 1.5, 1}, "the share of ones must lie between 0 and 1"},
      {{64, 8, -0.1, 1}, "the share of ones must lie between 0 and 1"},
      {{64, 8, std::numeric_limits<double>::quiet_NaN(), 1}, "the share of ones must lie between 0 and 1"},
  };
  for (const auto& c : cases) EXPECT_EQ(capacityRequestProblem(c.request), c.problem) << c.request.maxPairs;
}

TEST(AnalysisRequests, SweepNeedsAGridAndAWorker) {
  EXPECT_EQ(sweepRequestProblem({"grid.csv", 1}), "");
  EXPECT_EQ(sweepRequestProblem({"", 2}), "Choose a grid file");
  EXPECT_EQ(sweepRequestProblem({"grid.csv", 0}), "a sweep needs 1 worker process or more, not 0");
}

// A refused request raises its reason before anything runs.
TEST(AnalysisRequests, ARefusedRequestRunsNothing) {
  // Step 8 over 4 pairs is a refused row of the capacity table, so the same sentence has to arrive
  // as the exception's text. An exception of another type passes this handler and fails the test.
  try {
    runCapacity({4, 8, 0.5, 1}, nullptr);
    FAIL() << "no error";
  } catch (const CommandError& error) {
    EXPECT_STREQ(error.what(), "the step (8) must not exceed the largest number of pairs (4)");
  }
}

}  // namespace
}  // namespace ham
