#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "ui/setup/form.h"
#include "ui/window/run_size.h"

namespace ham {
namespace {

SetupForm formWith(const char* runMode, const char* maxPresentations, const char* aLen, const char* bLen) {
  SetupForm form = defaultSetupForm();
  form.values[0] = runMode;
  form.values[1] = maxPresentations;
  form.values[2] = aLen;
  form.values[3] = bLen;
  return form;
}

TEST(RunSize, EstimateGrowsWithTheRunAndNeedsItsValues) {
  // 64 KiB, then per pair and presentation 7 x 81 + 3 x 18 + 20 bytes of log
  // and 40 of results (mode 2); modes 1 and 4 add both vectors to each.
  EXPECT_EQ(runBytesEstimate(formWith("2", "3", "9", "9"), 2), 65536u + 3 * 2 * 681);
  EXPECT_EQ(runBytesEstimate(formWith("3", "10", "9", "9"), 14), 65536u + 10 * 14 * (641 + 100));
  EXPECT_EQ(runBytesEstimate(formWith("4", "1", "6", "3"), 1), 65536u + (126 + 27 + 20 + 108 + 10) + (108 + 90));
  EXPECT_EQ(runBytesEstimate(formWith("2", "3", "9", "9"), 0), 65536u);
  for (const SetupForm& bad : {formWith("x", "3", "9", "9"), formWith("2", "0", "9", "9"),
                               formWith("2", "3", "-9", "9"), formWith("2", "3", "9", "99999999999")}) {
    EXPECT_EQ(runBytesEstimate(bad, 2), std::nullopt);
  }
}

TEST(RunSize, SolveAsksOnlyWhenTheRunMayNotFit) {
  EXPECT_EQ(diskSpaceQuestion(formWith("2", "3", "9", "9"), 2, ""), std::nullopt);
  // 2^31 - 1 presentations of 256 pairs 50 x 54 would write petabytes.
  const std::optional<std::string> question = diskSpaceQuestion(formWith("4", "2147483647", "50", "54"), 256, "");
  ASSERT_TRUE(question);
  const std::string start = "This run may write up to 12000069.9 GB of results and log, but only ";
  EXPECT_EQ(question->substr(0, start.size()), start);
  const std::string end = " GB are free on the working folder's disk. Run anyway?";
  EXPECT_EQ(question->substr(question->size() - end.size()), end);
}

}  // namespace
}  // namespace ham
