#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/recall/prediction.h"
#include "engine/training/run.h"
#include "output/errors.h"
#include "output/formats.h"
#include "test_support.h"
#include "ui/window/run_curve.h"

namespace ham {
namespace {

using test::crlf;
using test::patternFile;
using test::writeFile;

// Records what the training run does to the progress bar and the R2 box.
class RecordingBar : public ProgressBar {
 public:
  void setRange(int min, int max) override {
    min_ = min;
    max_ = max;
  }
  // Keeps both the raw step and the clamped position, because clamping hides part of a step: -100
  // from position 0 leaves 0, and 50 from 90 gives 100. Tests that care about the exact arithmetic
  // look at steps, the others at positions.
  void stepBy(int delta) override {
    steps.push_back(delta);
    position = std::clamp(position + delta, min_, max_);
    positions.push_back(position);
  }
  std::vector<int> steps;
  std::vector<int> positions;
  int position = 0;

 private:
  int min_ = 0;
  int max_ = 100;
};

class RecordingField : public TextField {
 public:
  void setText(std::string_view value) override { text = value; }
  std::string text;
};

class TrainingRun : public test::EngineTest {
 protected:
  // The base class resets the engine record, so the bar and the box are hooked in after it.
  void SetUp() override {
    EngineTest::SetUp();
    engine.progressBar = &bar;
    engine.r2Box = &r2;
  }
  // One value a line, in the order run mode, MAX Presentations, A length, B length, a line that is
  // 0 in every setup here, beta, limit, option and unity. Run mode 1 reads the starting weights
  // after these.
  void setup(const std::string& lines) { writeFile("morv100gSetup.dat", crlf(lines)); }
  // Each row holds nine values, whatever lengths the setup names; a run with A length 2 takes just
  // the first two of them. Both files need the same number of rows, since row n of A belongs to
  // row n of B.
  void pairs(const std::vector<std::vector<int>>& a, const std::vector<std::vector<int>>& b) {
    writeFile("adata100.dat", patternFile(a));
    writeFile("bdata100.dat", patternFile(b));
  }
  void run() {
    startTraining("adata100.dat", "bdata100.dat", "morv100gSetup.dat");
    trainingLoop();
  }
  // Runs and returns the message of the CommandError that ends the run.
  std::string runExpectingError() {
    try {
      run();
    } catch (const CommandError& e) {
      return e.what();
    }
    return "(no error)";
  }

  RecordingBar bar;
  RecordingField r2;
};

const std::vector<int> kA1 = {1, 0, 0, 0, 0, 0, 0, 0, 1};
const std::vector<int> kB2 = {0, 1, 0, 0, 0, 0, 0, 0, 1};

// The two banners differ in more than the leading HAM: the log has two blanks before May, and its
// empty line is a single blank where the file's is truly empty.
const char* const kLogBanner =
    "HAM Pattern Associator 2.2\n"
    "Error-correcting outer-product memory, 12  May 2001\n"
    "                    15 Dec 2026\n"
    " \n";

const char* const kFileBanner =
    "Pattern Associator 2.2\n"
    "Error-correcting outer-product memory, 12 May 2001\n"
    "                    15 Dec 2026\n"
    "\n";

// With lengths of 2 the pair is A = (1, 0) and B = (0, 1), shown times unity as 10 0 and 0 10. A 0
// counts as -1 in the product, so the weights are 10 x (1, -1) x (-1, 1), that is -10 10 over 10
// -10. They recall B without error, which ends the run in presentation 1.
TEST_F(TrainingRun, SucceedsInItsFirstPresentation) {
  setup("3\n10\n2\n2\n0\n1\n0.5\n1\n10\n");
  pairs({kA1}, {kB2});
  run();
  EXPECT_EQ(resultsText(), crlf(std::string(kFileBanner) +
                                "PARAMETERS\n"
                                "3 1 = RWM 2=PFM 3=STL 4=IRN \n"
                                "MAX Presentations: 10\n"
                                "A Len = 2\n"
                                "B Len = 2\n"
                                "BETA    =  1.00000000000000E+0000\n"
                                "LIMIT   =  5.00000000000000E-0001\n"
                                "OPTION  = 1 Transfer Function 1 Selected\n"
                                "UNITY   = 10\n"
                                "DATA INPUT \n"
                                "A MAT=     10      0   B MAT=      0     10  \n"
                                " ===== W Matrix ====== \n"
                                "  -10     10  \n"
                                "\n"
                                "   10    -10  \n"
                                "\n"
                                "PS #1 TS#1  BEC =      0  BER =      0.0 RESULT =TRUE\n"
                                " ===== W Matrix ====== \n"
                                "Result: TRUE \n"
                                "Number of Presenatations: 1\n"
                                "======= FINAL MATRIX =========\n"
                                " ===== W Matrix ====== \n"
                                "  -10     10  \n"
                                "\n"
                                "   10    -10  \n"
                                "\n"
                                " ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), std::string(kLogBanner) +
                           "Count =   1\n"
                           "Count =   1\n"
                           "************WORKING************\n"
                           "PS #  1 TS #  1  \n"
                           "  -10     10   \n"
                           " \n"
                           "   10    -10   \n"
                           " \n"
                           "Result:  True    \n"
                           "Number of Presenatations:     1\n"
                           "======= FINAL MATRIX ========\n"
                           "  -10     10   \n"
                           " \n"
                           "   10    -10   \n"
                           " \n"
                           "PROGRAM DONE\n");
  EXPECT_EQ(r2.text, "    1.000");
  // The clearing step leaves 0, presentation 1 of 10 adds 20, and the closing step of 80 fills the
  // bar.
  EXPECT_EQ(bar.positions, (std::vector<int>{0, 20, 100}));
}


const std::vector<int> kB1 = {1, 0, 0, 0, 0, 0, 0, 0, 1};

// The setup echo of a 1 x 1 run with MAX Presentations 5, beta 1, limit 0.5,
// option 1 and unity 10.
std::string oneByOneEcho(int runMode) {
  return "PARAMETERS\n" + std::to_string(runMode) +
         " 1 = RWM 2=PFM 3=STL 4=IRN \n"
         "MAX Presentations: 5\n"
         "A Len = 1\n"
         "B Len = 1\n"
         "BETA    =  1.00000000000000E+0000\n"
         "LIMIT   =  5.00000000000000E-0001\n"
         "OPTION  = 1 Transfer Function 1 Selected\n"
         "UNITY   = 10\n";
}

// Run mode 2 writes no PS lines, and what follows a result goes on the same line, in the file
// after both results and in the log after the second. The two equal pairs each add 10 to the one
// weight, hence 20.
TEST_F(TrainingRun, RunModeTwoLeavesItsLinesOpen) {
  setup("2\n5\n1\n1\n0\n1\n0.5\n1\n10\n");
  pairs({kA1, kA1}, {kB1, kB1});
  run();
  EXPECT_EQ(resultsText(), crlf(std::string(kFileBanner) + oneByOneEcho(2) +
                                "DATA INPUT \n"
                                "A MAT=     10   B MAT=     10  \n"
                                "A MAT=     10   B MAT=     10  \n"
                                " ===== W Matrix ====== \n"
                                "   20  \n"
                                "\n"
                                " ===== W Matrix ====== \n"
                                "Result: TRUE  ===== W Matrix ====== \n"
                                "Result: TRUE Number of Presenatations: 1\n"
                                "======= FINAL MATRIX =========\n"
                                " ===== W Matrix ====== \n"
                                "   20  \n"
                                "\n"
                                " ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), std::string(kLogBanner) +
                           "Count =   2\n"
                           "Count =   2\n"
                           "************WORKING************\n"
                           " \n"
                           "   20   \n"
                           " \n"
                           "Result:  True    \n"
                           "   20   \n"
                           " \n"
                           "Result:  True   Number of Presenatations:     1\n"
                           "======= FINAL MATRIX ========\n"
                           "   20   \n"
                           " \n"
                           "PROGRAM DONE\n");
}

// Run mode 4 adds the recalled values (B CAL) to each step and the A and B values to each result,
// with trailing blanks of its own. In the file the heading of the next matrix follows B CAL on the
// same line.
TEST_F(TrainingRun, RunModeFourAddsItsBlanks) {
  setup("4\n5\n1\n1\n0\n1\n0.5\n1\n10\n");
  pairs({kA1}, {kB1});
  run();
  EXPECT_EQ(resultsText(), crlf(std::string(kFileBanner) + oneByOneEcho(4) +
                                "DATA INPUT \n"
                                "A MAT=     10   B MAT=     10  \n"
                                " ===== W Matrix ====== \n"
                                "   10  \n"
                                "\n"
                                "PS #1 TS#1  BEC =      0  BER =      0.0 RESULT =TRUE\n"
                                "B CAL=     10   ===== W Matrix ====== \n"
                                "Result: TRUE A=     10   B=     10   \n"
                                "Number of Presenatations: 1\n"
                                "======= FINAL MATRIX =========\n"
                                " ===== W Matrix ====== \n"
                                "   10  \n"
                                "\n"
                                " ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), std::string(kLogBanner) +
                           "Count =   1\n"
                           "Count =   1\n"
                           "************WORKING************\n"
                           "PS #  1 TS #  1 B CAL =     10   \n"
                           "   10   \n"
                           " \n"
                           "Result:  True   A=     10   B=     10    \n"
                           "Number of Presenatations:     1\n"
                           "======= FINAL MATRIX ========\n"
                           "   10   \n"
                           " \n"
                           "PROGRAM DONE\n");
}

// Run mode 1 trains from the setup file's W section. With the single pair
// A1 -> B1, unity 10, limit 0.5 and beta 0.25 each failed step adds 2 to the
// one weight, so a start of 0 succeeds in presentation 4 and a start of 6 at
// once; beta 0 never succeeds.
std::string rwmSetup(int maxPresentations, const char* beta, int startWeight) {
  return "1\n" + std::to_string(maxPresentations) + "\n1\n1\n0\n" + beta + "\n0.5\n1\n10\n" +
         std::to_string(startWeight) + "\n";
}

TEST_F(TrainingRun, RunModeOneStartsFromTheWSection) {
  setup(rwmSetup(10, "0.25", 6));
  pairs({kA1}, {kB1});
  run();
  EXPECT_NE(logText().find("Number of Presenatations:     1\n"), std::string::npos);
  EXPECT_EQ(logText().find("Count ="), std::string::npos);
  // Weights count from 1. A presentation that succeeds corrects nothing, so the start weight is
  // still there after the run.
  EXPECT_EQ(engine.matW[1], 6);
}

struct ProgressCase {
  const char* name;
  int maxPresentations;
  const char* beta;
  int startWeight;
  std::vector<int> positions;  // after the first clearing step
  bool aborted;
};

// GoogleTest finds this by the argument's namespace and prints the case's name in failure
// messages; without it the struct would be shown as raw bytes.
void PrintTo(const ProgressCase& c, std::ostream* os) { *os << c.name; }

class ProgressBarSteps : public TrainingRun, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(ProgressBarSteps, FollowThePresentations) {
  const ProgressCase& c = GetParam();
  setup(rwmSetup(c.maxPresentations, c.beta, c.startWeight));
  pairs({kA1}, {kB1});
  run();
  // A run first steps the bar by -100 to clear it, which leaves a new bar at 0.
  std::vector<int> expected = {0};
  expected.insert(expected.end(), c.positions.begin(), c.positions.end());
  EXPECT_EQ(bar.positions, expected);
  EXPECT_EQ(logText().find("*** JOB ABORTED DUE TO PRESET LIMIT ***") != std::string::npos, c.aborted);
}

// Presentation n steps the bar by (n + 1) / MAX x 100, and the run closes with 100 less the last
// such step. With MAX 10 the steps are 20, 30, 40 and 50, so the bar stands at 20, 50, 90 and then
// 100, clamped. After ten failures the closing step is 100 - 110 = -10, hence 90; after success in
// the fourth it is 50 and the bar stays full. With MAX 1 the steps are 200 and -100, so the bar
// ends empty whether the run succeeds or not.
INSTANTIATE_TEST_SUITE_P(
    Runs, ProgressBarSteps,
    ::testing::Values(ProgressCase{"SucceedsInTheFourthOfTen", 10, "0.25", 0, {20, 50, 90, 100, 100}, false},
                      ProgressCase{"AbortsAtTen", 10, "0", 0, {20, 50, 90, 100, 100, 100, 100, 100, 100, 100, 90},
                                   true},
                      ProgressCase{"AbortsAtOne", 1, "0", 0, {100, 0}, true},
                      ProgressCase{"SucceedsInTheOnlyOne", 1, "0", 6, {100, 0}, false}),
    [](const ::testing::TestParamInfo<ProgressCase>& info) { return std::string(info.param.name); });

// What a results file in run mode 3 says of each presentation: the bit
// errors of its steps summed (the "PS #p TS#k  BEC = b" lines) and the pairs
// recalled (the "Result:" line after each of them), as the runner's curve
// would print them.
std::string curveFromResults(const std::string& results, int pairs) {
  std::map<int, std::pair<long long, int>> perPresentation;  // bit errors, correct
  std::istringstream lines(results);
  std::string line;
  int presentation = 0;
  while (std::getline(lines, line)) {
    int p = 0, step = 0;
    long long bec = 0;
    // The blanks in the format match any run of blanks, so the padded bit error count is read as
    // well. All three numbers must be read for the line to count as a step.
    if (std::sscanf(line.c_str(), "PS #%d TS#%d  BEC = %lld", &p, &step, &bec) == 3) {
      presentation = p;
      // This also makes the entry, so a presentation that recalls no pair still gets its row, with
      // 0 correct.
      perPresentation[p].first += bec;
    } else if (line.starts_with("Result: TRUE")) {
      ++perPresentation[presentation].second;
    }
  }
  std::string csv = "presentation,correct,bit_errors,r2\n";
  for (const auto& [p, figures] : perPresentation) {
    // R2 is the square of the share of pairs recalled: 2 of 3 gives 0.667 squared, printed as
    // 0.444.
    const double share = static_cast<double>(figures.second) / pairs;
    char r2[32];
    std::snprintf(r2, sizeof r2, "%.3f", share * share);
    csv += std::to_string(p) + "," + std::to_string(figures.second) + "," + std::to_string(figures.first) + "," + r2 +
           "\n";
  }
  return csv;
}

const std::vector<std::vector<int>> kThreeA = {
    {1, 1, 0, 0, 0, 0, 0, 0, 0}, {0, 0, 1, 1, 0, 0, 0, 0, 0}, {0, 0, 0, 0, 1, 1, 1, 1, 0}};
const std::vector<std::vector<int>> kThreeB = {
    {1, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 0, 0, 0, 1}, {0, 0, 1, 0, 0, 0, 0, 1, 0}};
// The same A pattern asked to give two B patterns: never converges.
const std::vector<std::vector<int>> kConflictA = {{1, 1, 0, 0, 0, 0, 0, 0, 0}, {1, 1, 0, 0, 0, 0, 0, 0, 0}};
const std::vector<std::vector<int>> kConflictB = {{1, 0, 0, 0, 0, 0, 0, 0, 1}, {0, 1, 0, 0, 0, 0, 0, 0, 1}};

struct CurveCase {
  const char* name;
  const char* setup;
  bool conflicting;
  RunEnd end;
};

void PrintTo(const CurveCase& c, std::ostream* os) { *os << c.name; }

class RunCurveAgrees : public TrainingRun, public ::testing::WithParamInterface<CurveCase> {};

TEST_P(RunCurveAgrees, WithTheResultsFile) {
  // The curve is gathered through the observer while the run goes on, and the expected text is
  // read back from the file the same run wrote, so the two ways of counting check each other.
  const CurveCase& c = GetParam();
  RunCurve curve;
  engine.runObserver = &curve;
  setup(c.setup);
  if (c.conflicting) {
    pairs(kConflictA, kConflictB);
  } else {
    pairs(kThreeA, kThreeB);
  }
  run();
  // Must match the number of rows in the pattern tables above, since the R2 worked out from the
  // file divides by it.
  const int pairCount = c.conflicting ? 2 : 3;
  EXPECT_EQ(curveCsv(curve), curveFromResults(test::readFile(kResultsFileName), pairCount));
  ASSERT_TRUE(curve.ended());
  EXPECT_EQ(curve.end(), c.end);
  EXPECT_EQ(static_cast<std::size_t>(curve.presentations()), curve.size());
}

// All cases use run mode 3, because the expected curve is built from that mode's PS and result
// lines. The first and third differ only in the option: with the same three pairs and 20
// presentations, option 1 converges and option 2 does not.
INSTANTIATE_TEST_SUITE_P(
    Runs, RunCurveAgrees,
    ::testing::Values(CurveCase{"OptionOneConverges", "3\n20\n9\n9\n0\n0.5\n0.5\n1\n10\n", false, RunEnd::Converged},
                      CurveCase{"OptionOneAtTheLimit", "3\n6\n9\n9\n0\n0.5\n0.5\n1\n10\n", true,
                                RunEnd::LimitReached},
                      CurveCase{"OptionTwoThreePairsAtTheLimit", "3\n20\n9\n9\n0\n0.5\n0.5\n2\n10\n", false,
                                RunEnd::LimitReached},
                      CurveCase{"OptionTwoConflictingAtTheLimit", "3\n6\n9\n9\n0\n0.5\n0.5\n2\n10\n", true,
                                RunEnd::LimitReached}),
    [](const ::testing::TestParamInfo<CurveCase>& info) { return std::string(info.param.name); });

// A run stopped after presentation n writes the results file of a run with
// MAX Presentations n, apart from the MAX line.
TEST_F(TrainingRun, AStoppedRunEndsAsAtItsLimit) {
  pairs(kConflictA, kConflictB);
  setup("3\n3\n9\n9\n0\n0.5\n0.5\n1\n10\n");
  run();
  // Read now, because the second run below writes the same file again.
  const std::string atLimit = test::readFile(kResultsFileName);
  const std::string limitLog = logText();

  RunCurve curve;
  engine.runObserver = &curve;
  // The conflicting pairs never converge and MAX is 40000, so only this can end the run after
  // presentation 3.
  engine.stopAfter = 3;
  setup("3\n40000\n9\n9\n0\n0.5\n0.5\n1\n10\n");
  run();
  std::string stopped = test::readFile(kResultsFileName);
  const std::string maxLine = "MAX Presentations: 40000";
  ASSERT_NE(stopped.find(maxLine), std::string::npos);
  stopped.replace(stopped.find(maxLine), maxLine.size(), "MAX Presentations: 3");
  EXPECT_EQ(stopped, atLimit);
  EXPECT_EQ(curve.end(), RunEnd::Stopped);
  EXPECT_EQ(curve.presentations(), 3);
  EXPECT_EQ(endStatus(curve), "Stopped after 3 presentations");
  EXPECT_EQ(engine.stopAfter, 0) << "a stopafter serves one run";
}

// A stop asked for during a presentation ends the run at its end.
class StopAtPresentation : public RunObserver {
 public:
  explicit StopAtPresentation(std::int32_t n) : n_(n) {}
  void runStarted(std::int32_t, std::int32_t) override {}
  // The run tells its observer of a presentation before it looks for a stop request. A request
  // made here therefore ends the run with this same presentation, not one later.
  void presentationDone(const PresentationSummary& summary) override {
    if (summary.presentation == n_) requestStop();
  }
  void runEnded(RunEnd end, std::int32_t presentations, const std::string&) override {
    ended = end;
    made = presentations;
  }
  // Starts as Fault so that a run that never calls runEnded fails the check for Stopped.
  RunEnd ended = RunEnd::Fault;
  std::int32_t made = 0;

 private:
  std::int32_t n_;
};

TEST_F(TrainingRun, AStopRequestIsHonouredAtTheEndOfThePresentation) {
  StopAtPresentation observer(2);
  engine.runObserver = &observer;
  pairs(kConflictA, kConflictB);
  setup("3\n40000\n9\n9\n0\n0.5\n0.5\n1\n10\n");
  run();
  EXPECT_EQ(observer.ended, RunEnd::Stopped);
  EXPECT_EQ(observer.made, 2);
  // The log words a stop just like a run that reached its limit; only the RunEnd given to the
  // observer tells them apart.
  EXPECT_NE(logText().find("*** JOB ABORTED DUE TO PRESET LIMIT ***\nNumber of Presenatations:     2\n"),
            std::string::npos);
}

TEST_F(TrainingRun, AFaultEndsTheRunForItsObserver) {
  RunCurve curve;
  engine.runObserver = &curve;
  pairs(kThreeA, kThreeB);
  // Run mode 1 starts from an empty W section, so UNITY 0 first divides in
  // option 2's transfer, inside the loop.
  setup("1\n20\n9\n9\n0\n0.5\n0.5\n2\n0\n");
  // The observer must have heard of the end by the time the error leaves the run, and with the
  // very text the error carries.
  const std::string message = runExpectingError();
  ASSERT_TRUE(curve.ended());
  EXPECT_EQ(curve.end(), RunEnd::Fault);
  EXPECT_EQ(endStatus(curve), message);
}

TEST_F(TrainingRun, ProgressStepsAreCutInExtendedPrecision) {
  setup(rwmSetup(100, "0", 0));
  pairs({kA1}, {kB1});
  run();
  // One clearing step, a step for each of the 100 presentations and the closing step. So steps[n]
  // belongs to presentation n and is (n + 1) / 100 x 100 with the fraction cut off: 53 becomes 52
  // and 59 becomes 58, while 54 stays whole.
  ASSERT_EQ(bar.steps.size(), 102u);
  EXPECT_EQ(bar.steps[52], 52);  // 53 / 100 x 100 lies just below 53
  EXPECT_EQ(bar.steps[58], 58);
  EXPECT_EQ(bar.steps[53], 54);
  // The closing step is 100 less the last presentation's 101.
  EXPECT_EQ(bar.steps.back(), -1);
}

TEST_F(TrainingRun, OptionTwoThenTwoPredictionsDiffer) {
  // Option 2 recall scales each weight by input / unity, so the unscaled
  // input 1 sees a tenth of the weight 20; the second prediction, back on
  // option 1, sees it whole.
  setup("1\n1\n1\n1\n0\n0\n0.5\n2\n10\n20\n");
  pairs({kA1}, {kB1});
  run();
  // Beta 0 keeps the weight at its start value of 20, although the one presentation does not
  // recall the pair.
  EXPECT_EQ(engine.matW[1], 20);
  EXPECT_EQ(r2.text, "    0.000");
  // Empties the pane of the training run's lines, so the text compared below is that of the two
  // predictions alone.
  log = LogLineStore();
  bindLogPane(&log);
  const std::array<std::int32_t, 10> aRow = {0, 1, 0, 0, 0, 0, 0, 0, 0, 1};
  std::array<std::int32_t, 10> first{};
  std::array<std::int32_t, 10> second{};
  // The two calls are alike but their order matters, since the first one leaves the option at 1.
  // It works with 1 / 10 x 20 = 2, which is recalled as 0; the second works with 1 x 20 = 20,
  // which is recalled as 10.
  predict(aRow, first);
  predict(aRow, second);
  EXPECT_EQ(first[1], 0);
  EXPECT_EQ(second[1], 10);
  EXPECT_EQ(logText(),
            "=== INPUT ===\n"
            " INPUT      1  \n"
            " RESULT      0   \n"
            "=== INPUT ===\n"
            " INPUT      1  \n"
            " RESULT     10   \n");
}

TEST_F(TrainingRun, PredictBeforeAnyRunRecallsNothing) {
  const std::array<std::int32_t, 10> aRow = {0, 1, 1, 1, 1, 1, 1, 1, 1, 0};
  std::array<std::int32_t, 10> result{};
  // A value that no recall gives, so the zeros below show that predict wrote elements 1 to 8 even
  // with no lengths set; the log lines accordingly list no values.
  result.fill(7);
  predict(aRow, result);
  for (int i = 1; i <= 8; ++i) EXPECT_EQ(result[i], 0) << i;
  EXPECT_EQ(logText(), "=== INPUT ===\n INPUT  \n RESULT   \n");
}

TEST_F(TrainingRun, NoPairsFaultsAtTheFirstR2AndTheNextRunStartsAfresh) {
  setup("3\n10\n1\n1\n0\n1\n0.5\n1\n10\n");
  pairs({}, {});
  // R2 divides the pairs recalled by the pairs read, here 0 / 0. The bar has already made the step
  // of presentation 1 by then, but not the closing one.
  EXPECT_EQ(runExpectingError(), "Invalid floating point operation");
  EXPECT_EQ(bar.positions, (std::vector<int>{0, 20}));
  EXPECT_EQ(logText().find("PROGRAM DONE"), std::string::npos);
  // The fault leaves the results file open for writing. The next run must cope with that and begin
  // the file again with its banner.
  EXPECT_EQ(resultsFile.mode(), FileMode::Writing);

  pairs({kA1}, {kB1});
  run();
  const std::string results = resultsText();
  EXPECT_EQ(results.rfind(crlf(kFileBanner), 0), 0u);
  EXPECT_NE(results.find("Number of Presenatations: 1\r\n"), std::string::npos);
}

TEST_F(TrainingRun, MaxPresentationsZeroFaultsAfterClosingTheFiles) {
  setup("3\n0\n1\n1\n0\n1\n0.5\n1\n10\n");
  pairs({kA1}, {kB1});
  // The closing step of the bar divides by MAX, and it comes after the results file is closed. So
  // the file is complete, while the log lacks its PROGRAM DONE line.
  EXPECT_EQ(runExpectingError(), "Floating point division by zero");
  EXPECT_EQ(resultsFile.mode(), FileMode::Closed);
  const std::string results = resultsText();
  // No presentation was made, so the pairs never reached the weights and the final matrix is 0,
  // even in run mode 3.
  const std::string tail = crlf(
      "UNITY   = 10\n"
      "*** JOB ABORTED DUE TO PRESET LIMIT ***\n"
      "Number of Presenatations: 0\n"
      "======= FINAL MATRIX =========\n"
      " ===== W Matrix ====== \n"
      "    0  \n"
      "\n"
      " ===== W Matrix ====== \n");
  ASSERT_GE(results.size(), tail.size());
  EXPECT_EQ(results.substr(results.size() - tail.size()), tail);
  EXPECT_EQ(log.line(log.size() - 1), " ");
  EXPECT_EQ(logText().find("PROGRAM DONE"), std::string::npos);
}

TEST_F(TrainingRun, NegativeMaxPresentationsFillsTheBar) {
  setup("3\n-1\n1\n1\n0\n1\n0.5\n1\n10\n");
  pairs({kA1}, {kB1});
  run();
  // No presentation runs, so just two steps are made: -100 to clear, then 100 - 1 / -1 x 100 =
  // 200. The pairs are still read, as the Count line shows.
  EXPECT_EQ(bar.steps, (std::vector<int>{-100, 200}));
  EXPECT_NE(logText().find("Count =   1\n"), std::string::npos);
  EXPECT_NE(logText().find("Number of Presenatations:     0\n"), std::string::npos);
  EXPECT_EQ(log.line(log.size() - 1), "PROGRAM DONE");
}

TEST_F(TrainingRun, MissingPatternFileStopsTheProgram) {
  setup("3\n10\n1\n1\n0\n1\n0.5\n1\n10\n");
  writeFile("adata100.dat", patternFile({kA1}));
  // Only the A file exists. This end is a ProcessEnded from the fixture's hook, not a
  // CommandError, so run is called directly. The message names both files and goes to the results
  // file alone; the log gets just the banner and PROGRAM DONE.
  EXPECT_THROW(run(), ProcessEnded);
  EXPECT_EQ(resultsText(), crlf(std::string(kFileBanner) +
                                "Files adata100.dat and bdata100.dat are not available\n"
                                "Terminating Program\n"
                                "PROGRAM DONE\n"));
  EXPECT_EQ(logText(), std::string(kLogBanner) + "PROGRAM DONE\n");
}

}  // namespace
}  // namespace ham
