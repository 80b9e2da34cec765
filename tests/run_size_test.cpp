#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "engine/training/run.h"
#include "test_support.h"
#include "ui/setup/form.h"
#include "ui/window/run_curve.h"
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

constexpr LogDestination kStandardOutput{false, 0};

// The log as both destinations get it: counted as the runner writes it to
// standard output, and kept by a pane with a bounded temporary file.
class TeeLog : public LogPane {
 public:
  explicit TeeLog(std::uint64_t bound) : pane(4096, 16384) { pane.setSpillBound(bound); }
  void appendLine(std::string_view line) override {
    outputBytes += line.size() + 1;
    pane.appendLine(line);
  }
  std::uint64_t outputBytes = 0;
  LogLineStore pane;
};

class RunSize : public test::EngineTest {};

// Runs of random settings (run modes, options, lengths, pairs, weights of
// the widest texts) never write more than the estimate, to either folder.
TEST_F(RunSize, EstimateBoundsWhatRandomRunsWrite) {
  std::mt19937 random(2026);
  const auto pick = [&random](int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); };
  for (int round = 0; round < 48; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    SetupForm form = defaultSetupForm();
    const int aLen = pick(1, 12);
    const int bLen = pick(1, 12);
    const int runMode = pick(1, 4);
    form.values[0] = std::to_string(runMode);
    form.values[1] = std::to_string(pick(1, 300));
    form.values[2] = std::to_string(aLen);
    form.values[3] = std::to_string(bLen);
    form.values[5] = pick(0, 1) == 0 ? "0.5" : "123456.75";
    form.values[7] = std::to_string(pick(1, 2));
    form.values[8] = pick(0, 1) == 0 ? "10" : "1000000";
    if (runMode == 1) {  // the W section, with values of every width
      for (int cell = 0; cell < aLen * bLen; ++cell) {
        form.rest += std::to_string(pick(0, 1) == 0 ? pick(-2147483647, 2147483647) : pick(-9, 9)) + "\r\n";
      }
    }
    test::writeFile(kSetupFileName, setupText(form));
    const int pairs = pick(1, 6);
    std::vector<std::vector<int>> a(pairs, std::vector<int>(aLen));
    std::vector<std::vector<int>> b(pairs, std::vector<int>(bLen));
    for (auto* side : {&a, &b}) {
      for (auto& row : *side) {
        for (int& v : row) v = pick(0, 1);
      }
    }
    test::writeFile("adata100.dat", test::patternFile(a));
    test::writeFile("bdata100.dat", test::patternFile(b));

    const std::uint64_t bound = pick(0, 1) == 0 ? 8192 : 1u << 20;
    TeeLog log(bound);
    bindLogPane(&log);
    RunCurve curve;
    engine.runObserver = &curve;
    startTraining("adata100.dat", "bdata100.dat", kSetupFileName);
    trainingLoop();
    engine.runObserver = nullptr;
    bindLogPane(&this->log);
    const std::uint64_t results = std::filesystem::file_size(kResultsFileName);

    const std::optional<RunBytes> runner = runBytesEstimate(form, static_cast<std::uint64_t>(pairs), kStandardOutput);
    const std::optional<RunBytes> window = runBytesEstimate(form, static_cast<std::uint64_t>(pairs), {true, bound});
    ASSERT_TRUE(runner && window);
    EXPECT_LE(results + log.outputBytes, runner->workingFolder);
    EXPECT_LE(results, window->workingFolder);
    // The temporary files: the pane's as written, the curve's as if all of
    // it had gone to its file.
    EXPECT_LE(curve.size() * 32, runner->temporaryFolder);
    EXPECT_LE(log.pane.fileBytes() + curve.size() * 32, window->temporaryFolder);
  }
}

TEST_F(RunSize, EstimateNeedsTheRunsValuesAndGrowsWithIt) {
  for (const SetupForm& bad : {formWith("x", "3", "9", "9"), formWith("2", "0", "9", "9"),
                               formWith("2", "3", "-9", "9"), formWith("2", "3", "9", "99999999999")}) {
    EXPECT_EQ(runBytesEstimate(bad, 2, kStandardOutput), std::nullopt);
  }
  const auto total = [](const SetupForm& form, std::uint64_t pairs, LogDestination log) {
    return runBytesEstimate(form, pairs, log)->total();
  };
  EXPECT_LT(total(formWith("2", "3", "9", "9"), 2, kStandardOutput), total(formWith("2", "6", "9", "9"), 2, kStandardOutput));
  EXPECT_LT(total(formWith("2", "3", "9", "9"), 2, kStandardOutput), total(formWith("4", "3", "9", "9"), 2, kStandardOutput));
  // A pane's file stops growing at its bound; standard output does not.
  const SetupForm huge = formWith("4", "2147483647", "50", "54");
  const RunBytes pane = *runBytesEstimate(huge, 256, {true, 1u << 30});
  EXPECT_LT(pane.temporaryFolder, (std::uint64_t{1} << 30) + 2147483647ull * 80);
  EXPECT_GT(runBytesEstimate(huge, 256, kStandardOutput)->workingFolder, pane.workingFolder);
  EXPECT_EQ(estimateLine(std::nullopt, ""), "estimate unknown");
}

TEST(RunSizeQuestion, SolveAsksOnlyWhenTheRunMayNotFit) {
  EXPECT_EQ(diskSpaceQuestion(formWith("2", "3", "9", "9"), 2, kStandardOutput, ""), std::nullopt);
  // 2^31 - 1 presentations of 256 pairs 50 x 54 would write petabytes.
  const std::optional<std::string> question =
      diskSpaceQuestion(formWith("4", "2147483647", "50", "54"), 256, kStandardOutput, "");
  ASSERT_TRUE(question);
  // The working folder's disk is named whether or not the temporary folder
  // lies on another one (as under Wine, where it is another drive).
  const std::string start = "This run may write up to ";
  EXPECT_EQ(question->substr(0, start.size()), start);
  EXPECT_NE(question->find(" GB are free on the working folder's disk. "), std::string::npos) << *question;
  const std::string end = " Run anyway?";
  EXPECT_EQ(question->substr(question->size() - end.size()), end);
}

}  // namespace
}  // namespace ham
