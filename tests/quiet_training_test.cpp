// The quiet run of the analyses against Solve's run: the same arithmetic and
// the same faults, and nothing written anywhere.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/analysis/quiet_run.h"
#include "engine/state/saved_engine.h"
#include "engine/training/run.h"
#include "output/errors.h"
#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/analysis/pairs.h"
#include "ui/pairs/pattern_file_writer.h"
#include "engine/state/run_observer.h"
#include "window_fakes.h"

namespace ham {
namespace {

using test::bits;
using test::crlf;
using test::writeFile;

// A bar and a field that fail the test when the engine touches them.
class UntouchedBar : public ProgressBar {
 public:
  // These overrides make a test fail at the call itself, so a quiet run that touches the bar or
  // the field is caught even if it puts the old value back.
  void setRange(int, int) override { ADD_FAILURE() << "progress bar range set"; }
  void stepBy(int) override { ADD_FAILURE() << "progress bar stepped"; }
};
class UntouchedField : public TextField {
 public:
  void setText(std::string_view) override { ADD_FAILURE() << "R2 field set"; }
};

// The three pairs of the teach-train-predict case.
PatternSet threePairs() {
  // The A and B patterns are nine bits long, to fit the 9 x 9 setups below, and no A pattern
  // occurs twice, so a run can learn the three pairs.
  return {{}, {}, {{bits("110000000"), bits("100000001")},
                   {bits("001100000"), bits("010000001")},
                   {bits("000011110"), bits("001000111")}}};
}

// Four pairs in which pair 4 repeats pair 1's A with another B: no run can
// recall them all.
PatternSet clashingPairs() {
  PatternSet set = threePairs();
  set.pairs.push_back({bits("110000000"), bits("000000011")});
  return set;
}

// Two pairs that swap their bits, 10 to 01 and 01 to 10, for the 2 x 2 setup that brings its own
// matrix rows.
PatternSet twoByTwo() {
  return {{2, {}}, {2, {}}, {{bits("10"), bits("01")}, {bits("01"), bits("10")}}};
}

struct RunCase {
  const char* name;
  const char* setup;  // the setup file, lines ended by "\n"
  PatternSet set;
};

// Lets GoogleTest print a failing case by its name; without it the parameter would be shown as raw
// bytes.
std::ostream& operator<<(std::ostream& out, const RunCase& c) { return out << c.name; }

// Runs the same pairs through both ways of training and compares where they end. normalRun and
// quietRun turn a CommandError into its text, so faults can be compared as strings, with "" for a
// run that ended without one. expectSameRuns puts the two together and is what most of the tests
// call.
class QuietTraining : public test::EngineTest {
 protected:
  // Trains the set's pairs Solve's way: pattern files, startTraining and
  // trainingLoop. Returns the text of the error that ends it, or "".
  static std::string normalRun(const PatternSet& set) {
    // The files must exist before startTraining, which gets only their names.
    writePatternFiles(set, kAPatternFileName, kBPatternFileName);
    try {
      startTraining(kAPatternFileName, kBPatternFileName, kSetupFileName);
      trainingLoop();
    } catch (const CommandError& error) {
      return error.what();
    }
    return "";
  }
  // The same pairs in a quiet run, with the outcome.
  static std::string quietRun(const PatternSet& set, TrainingOutcome& outcome) {
    try {
      // Reading the setup inside the try makes a bad setup file count as a fault of the run, as it
      // does in normalRun.
      const RunSetup setup = readRunSetup(kSetupFileName);
      // An empty set goes in as an empty PairList without passing through analysisPairs.
      outcome = quietTraining(setup, set.pairs.empty() ? PairList{} : analysisPairs(set, setup.aLen, setup.bLen), nullptr);
    } catch (const CommandError& error) {
      return error.what();
    }
    return "";
  }
  // Both runs from the same start; expects the same matrices, counters and
  // faults, and returns the quiet run's outcome.
  TrainingOutcome expectSameRuns(const std::string& setupText, const PatternSet& set) {
    writeFile(kSetupFileName, crlf(setupText));
    // A start with a matrix of an earlier run in every cell, so that cells
    // outside the block show whether they are kept the same way.
    for (std::size_t cell = 1; cell < engine.matW.size(); ++cell) engine.matW[cell] = static_cast<std::int32_t>(cell % 7);
    TrainingOutcome outcome;
    std::string quietFault;
    // Holds the quiet run's end state beyond the block below, where the engine is put back.
    auto afterQuiet = std::make_unique<EngineValues>();
    {
      // Puts the engine back when the block ends, so the normal run starts from the same filled
      // matrix. The copy has to be taken inside the block; after it the quiet run's values are
      // gone.
      const SavedEngine saved;
      quietFault = quietRun(set, outcome);
      *afterQuiet = engine;
    }
    // Runs last and is not undone, so a caller can still read this run's results from the engine,
    // such as r2Value.
    const std::string normalFault = normalRun(set);
    EXPECT_EQ(quietFault, normalFault);
    const EngineValues& after = *afterQuiet;
    EXPECT_EQ(after.matW, engine.matW);
    EXPECT_EQ(after.matSum, engine.matSum);
    EXPECT_EQ(after.matDelta, engine.matDelta);
    EXPECT_EQ(after.netB, engine.netB);
    EXPECT_EQ(after.outB, engine.outB);
    EXPECT_EQ(after.presentationNo, engine.presentationNo);
    EXPECT_EQ(after.sampleNo, engine.sampleNo);
    EXPECT_EQ(after.allCorrect, engine.allCorrect);
    EXPECT_EQ(after.lastResult, engine.lastResult);
    EXPECT_EQ(after.prevBec, engine.prevBec);
    EXPECT_EQ(after.berSum, engine.berSum);
    EXPECT_EQ(after.correctCount, engine.correctCount);
    EXPECT_EQ(after.r2Value, engine.r2Value);
    EXPECT_EQ(after.patternCount, engine.patternCount);
    EXPECT_EQ(after.transferOption, engine.transferOption);
    EXPECT_EQ(after.unity, engine.unity);
    // After a fault the quiet run has returned no outcome, so there is nothing to compare. Without
    // one, presentationNo stands one past the last presentation: a run of 6 ends with 7.
    if (normalFault.empty()) {
      EXPECT_EQ(outcome.converged, engine.allCorrect);
      EXPECT_EQ(outcome.presentations, engine.presentationNo - 1);
    }
    return outcome;
  }
};

class QuietTrainingCase : public QuietTraining, public ::testing::WithParamInterface<RunCase> {};

TEST_P(QuietTrainingCase, EndsAsSolvesRunEnds) { expectSameRuns(GetParam().setup, GetParam().set); }

// The setup lines begin with mode, MAX, A length and B length, and end with the option and UNITY;
// mode2option2 is mode 2, MAX 20, 9 x 9, option 2, UNITY 10. The mode 1 case adds two matrix rows.
// The later cases cover the edges: UNITY 0 under both options, MAX 0 and no pairs. For these the
// test fixes no particular ending, only that both runs end alike, fault or not.
INSTANTIATE_TEST_SUITE_P(
    Runs, QuietTrainingCase,
    ::testing::Values(
        RunCase{"mode3option1", "3\n20\n9\n9\n0\n0.5\n0.5\n1\n10\n", threePairs()},
        RunCase{"mode2option2", "2\n20\n9\n9\n0\n0.5\n0.5\n2\n10\n", threePairs()},
        RunCase{"mode4clash", "4\n15\n9\n9\n0\n0.25\n0.5\n1\n7\n", clashingPairs()},
        RunCase{"aLenEightReadsPastParity", "3\n20\n8\n9\n0\n1\n0.5\n1\n10\n", threePairs()},
        RunCase{"letters", "3\n30\n35\n5\n0\n0.5\n0.5\n1\n10\n", test::letterSample()},
        RunCase{"mode1FromWSection", "1\n10\n2\n2\n0\n1\n0.5\n1\n10\n3 -4\n5 6\n", twoByTwo()},
        RunCase{"unityZeroOption1", "3\n20\n9\n9\n0\n0.5\n0.5\n1\n0\n", threePairs()},
        RunCase{"unityZeroOption2", "3\n20\n9\n9\n0\n0.5\n0.5\n2\n0\n", threePairs()},
        RunCase{"maxZero", "3\n0\n9\n9\n0\n0.5\n0.5\n1\n10\n", threePairs()},
        RunCase{"noPairs", "3\n20\n9\n9\n0\n0.5\n0.5\n1\n10\n", PatternSet{}}),
    [](const ::testing::TestParamInfo<RunCase>& info) { return std::string(info.param.name); });

// The bar, the field, a matrix cell and some pending log text are set before the run, so each can
// be checked for being left alone.
TEST_F(QuietTraining, WritesNothingAndLeavesTheEngineAsItWas) {
  writeFile(kSetupFileName, crlf("4\n15\n9\n9\n0\n0.25\n0.5\n1\n10\n"));
  UntouchedBar bar;
  UntouchedField field;
  engine.progressBar = &bar;
  engine.r2Box = &field;
  engine.matW[5] = 42;
  memoAppend("pending text");
  {
    const SavedEngine saved;
    const RunSetup setup = readRunSetup(kSetupFileName);
    const TrainingOutcome outcome = quietTraining(setup, analysisPairs(clashingPairs(), 9, 9), nullptr);
    EXPECT_FALSE(outcome.converged);
    // The clashing pairs can never be recalled together, so the run uses up its MAX of 15
    // presentations.
    EXPECT_EQ(outcome.presentations, 15);
    EXPECT_GT(outcome.bitErrors, 0);
  }
  EXPECT_EQ(logText(), "");
  EXPECT_EQ(pendingLine(), "pending text");
  EXPECT_FALSE(std::filesystem::exists(kResultsFileName));
  EXPECT_EQ(engine.matW[5], 42);
  // The setup file says 9, but the engine must show the length it had before the block.
  EXPECT_EQ(engine.aLen, 0);
  // The pending text is still there by design of the test and is dropped so that it cannot reach a
  // later one.
  clearPendingLine();
}

// The first run stops at its MAX of 6 without converging; the second converges, which means R2 of
// 1 and no wrong bits. The engine's r2Value compared here is the one left by Solve's run.
TEST_F(QuietTraining, ReportsTheOutcomeOfTheLastPresentation) {
  const TrainingOutcome clash = expectSameRuns("3\n6\n9\n9\n0\n0.5\n0.5\n1\n10\n", clashingPairs());
  EXPECT_FALSE(clash.converged);
  EXPECT_EQ(clash.presentations, 6);
  EXPECT_EQ(clash.r2, engine.r2Value);
  const TrainingOutcome three = expectSameRuns("3\n20\n9\n9\n0\n0.5\n0.5\n1\n10\n", threePairs());
  EXPECT_TRUE(three.converged);
  EXPECT_EQ(three.r2, 1.0);
  EXPECT_EQ(three.bitErrors, 0);
}

// Reads each presentation off the engine when the quiet run asks it.
class PresentationReader : public AnalysisProgress {
 public:
  bool proceed(std::int64_t done, std::int64_t) override {
    // The values must be read during the call, since the engine is restored after the run. The 4
    // is the number of pairs in clashingPairs(); the test does not compare that field.
    read.push_back({static_cast<std::int32_t>(done), static_cast<std::int32_t>(engine.correctCount), 4,
                    engine.presentationBitErrors, engine.r2Value});
    return true;
  }
  std::vector<PresentationSummary> read;
};

// Keeps every presentation a run tells its observer of.
class PresentationRecorder : public RunObserver {
 public:
  void runStarted(std::int32_t, std::int32_t) override {}
  void presentationDone(const PresentationSummary& summary) override { seen.push_back(summary); }
  void runEnded(RunEnd, std::int32_t, const std::string&) override {}
  std::vector<PresentationSummary> seen;
};

TEST_F(QuietTraining, ShowsEachPresentationInTheEngineAsSolvesRunTellsItsObserver) {
  writeFile(kSetupFileName, crlf("4\n7\n9\n9\n0\n0.25\n0.5\n1\n10\n"));
  PresentationReader reader;
  {
    const SavedEngine saved;
    quietTraining(readRunSetup(kSetupFileName), analysisPairs(clashingPairs(), 9, 9), &reader);
  }
  PresentationRecorder recorder;
  // Set only after the quiet run, so the recorder hears of Solve's run alone.
  engine.runObserver = &recorder;
  EXPECT_EQ(normalRun(clashingPairs()), "");
  // The recorder is a local object; the engine must not keep a pointer to it after the test.
  engine.runObserver = nullptr;
  // Asserted before the loop, because a shorter list would be indexed past its end.
  ASSERT_EQ(reader.read.size(), 7u);
  ASSERT_EQ(recorder.seen.size(), 7u);
  for (std::size_t k = 0; k < 7; ++k) {
    const PresentationSummary& quiet = reader.read[k];
    const PresentationSummary& solve = recorder.seen[k];
    EXPECT_EQ(quiet.presentation, solve.presentation);
    EXPECT_EQ(quiet.correct, solve.correct);
    EXPECT_EQ(quiet.bitErrors, solve.bitErrors);
    EXPECT_EQ(quiet.r2, solve.r2);
  }
  // Makes sure the comparison covered real errors and not just zeros on both sides.
  EXPECT_GT(reader.read.back().bitErrors, 0);
}

// Each setup text stops at the line that is refused, so the message has to come from that line: a
// length of 0, a 27 x 101 matrix, a 1 on the fifth line, or an x in place of a number. The problem
// must arrive as a CommandError, with nothing in the log.
TEST_F(QuietTraining, SetupProblemsAreErrorsNotStops) {
  const struct {
    const char* setup;
    const char* message;
  } cases[] = {
      {nullptr, "the setup file morv100gSetup.dat is missing"},
      {"3\n20\n0\n9\n", "morv100gSetup.dat: A Len or B Len not in specified range"},
      {"3\n20\n27\n101\n", "morv100gSetup.dat: MATRIX TOO BIG"},
      {"3\n20\n9\n9\n1\n", "morv100gSetup.dat: No NUTEST.DAT Data File For Simulation"},
      {"3\n20\n9\n9\n0\nx\n", "morv100gSetup.dat: Invalid numeric input"},
  };
  for (const auto& c : cases) {
    // Clears the file of the previous case; the case with a null setup depends on there being
    // none.
    std::filesystem::remove(kSetupFileName);
    if (c.setup != nullptr) writeFile(kSetupFileName, crlf(c.setup));
    try {
      readRunSetup(kSetupFileName);
      ADD_FAILURE() << c.message;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), c.message);
    }
  }
  EXPECT_EQ(logText(), "");
}

// Option 3 and UNITY 1001 are replaced by 1 and 10 without an error, unlike the problems above.
TEST_F(QuietTraining, InvalidOptionAndUnityBecomeTheirDefaults) {
  writeFile(kSetupFileName, crlf("2\n20\n9\n9\n0\n0.5\n0.5\n3\n1001\n"));
  const RunSetup setup = readRunSetup(kSetupFileName);
  EXPECT_EQ(setup.transferOption, 1);
  EXPECT_EQ(setup.unity, 10);
}

}  // namespace
}  // namespace ham
