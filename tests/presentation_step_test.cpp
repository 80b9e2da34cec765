/*
 * Checks the transfer function, a single training step and deferred weight corrections through the
 * values they leave in the shared engine object. The step tests use a matrix small enough to
 * follow by hand and compare the weights, the running error sum, the results file and the log
 * after presentPair. Matrix, previous error count and error sum carry over from one step to the
 * next, so the expected values depend on the order of calls. The last part runs the same random
 * pairs with and without DeferredIncrements and requires equal engine states.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/training/presentation_step.h"
#include "engine_fixtures.h"
#include "output/discard.h"
#include "output/formats.h"
#include "output/log_channel.h"

namespace ham {
namespace {

using test::crlf;
using test::floatFaultOf;
using test::makeVector;

// unity 10, limit 0.5, beta 1, a 2 x 2 matrix and the pair A = (10, 0),
// target (0, 10), as at the start of a run (prevBec 0, berSum 0).
class PresentationStepTest : public test::ResultsTest {
 protected:
  // From A = (10, 0) this matrix recalls (10, 0), the opposite of the target, so the first step
  // starts with both elements wrong.
  void SetUp() override {
    ResultsTest::SetUp();
    engine.unity = 10;
    engine.limit = 0.5;
    engine.beta = 1.0;
    engine.runMode = 1;
    engine.transferOption = 1;
    engine.aLen = engine.bLen = 2;
    setRows(engine.matW, {{10, -10}, {-10, 10}});
    engine.vecA = makeVector({10, 0});
    engine.vecB = makeVector({0, 10});
  }
  // One step as the training loop makes it, with the loop's line openings.
  bool step(int number) {
    // Both openings are written without a line end because presentPair continues the same lines.
    // If it faults, they are all that was written.
    const std::string n = std::to_string(number);
    resultsFile.writeText("TS#" + n);
    memoAppend("TS # " + n);
    return presentPair(engine.vecA, engine.vecB, engine.aLen, engine.bLen, engine.matW);
  }
  // Lists the cells row by row. Rows belong to A elements and columns to B elements, and cellIndex
  // counts both from 1.
  std::array<std::int32_t, 4> weights() const {
    const Matrix& w = engine.matW;
    return {w[cellIndex(1, 1)], w[cellIndex(1, 2)], w[cellIndex(2, 1)], w[cellIndex(2, 2)]};
  }
};

using TransferElementTest = test::EngineTest;

// The value is the gain times unity, rounded: at 0 the gain 100000 times 10 gives 1000000. The
// pairs 149/150 and -149/-150 pin the points where the value switches to a fixed 0 or 10.
TEST_F(TransferElementTest, UnityTenTable) {
  engine.unity = 10;
  const std::pair<std::int32_t, std::int32_t> cases[] = {
      {150, 0}, {149, 10}, {100, 10}, {5, 25},    {1, 105},  {0, 1000000},
      {-1, -95}, {-5, -15}, {-100, 0}, {-149, 0}, {-150, 10}, {-1000, 10},
  };
  for (const auto& [n, value] : cases) EXPECT_EQ(transferElement(n).value, value) << n;
  EXPECT_EQ(fixedText(transferElement(-10).gain, 7, 3).str(), " -0.582");
  EXPECT_EQ(transferElement(0).gain, 100000.0);
}

TEST_F(TransferElementTest, UnityThousandAtZeroKeepsTheLow32BitsAndUnityZeroFaults) {
  engine.unity = 1000;
  // The product 10000000000 does not fit in 32 bits. Taking away 2 * 4294967296 leaves 1410065408,
  // the low 32 bits read as a signed number.
  EXPECT_EQ(transferElement(0).value, static_cast<std::int32_t>(10000000000LL - 2 * 4294967296LL));
  engine.unity = 0;
  // The two faults differ because 0 / 0 is an invalid operation, while 5 / 0 is a division by
  // zero.
  EXPECT_EQ(floatFaultOf([] { transferElement(0); }), "Invalid floating point operation");
  EXPECT_EQ(floatFaultOf([] { transferElement(5); }), "Floating point division by zero");
}

// Each correction adds the error, target minus recalled, to the row of the active A element. Step
// 1 has the error (-10, 10) and turns row 1 from (10, -10) into (0, 0); step 2 has (0, 10) and
// makes it (0, 10), which recalls the target in step 3. Row 2 never changes because the second A
// element is 0.
TEST_F(PresentationStepTest, OptionOneLearnsThePairInThreeSteps) {
  EXPECT_FALSE(step(1));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{0, 0, -10, 10}));
  EXPECT_FALSE(step(2));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{0, 10, -10, 10}));
  EXPECT_TRUE(step(3));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{0, 10, -10, 10}));
  // Each step adds the mean of the previous and the current error count: (0+2)/2 + (2+1)/2 +
  // (1+0)/2 = 3. The BER printed on a line is the sum before that step's share, hence 0.0, 1.0 and
  // 2.5.
  EXPECT_EQ(engine.berSum, 3.0);
  EXPECT_EQ(engine.prevBec, 0);
  EXPECT_EQ(engine.outB, makeVector({0, 10}));

  EXPECT_EQ(results(), crlf("TS#1 BEC =      2  BER =      0.0 RESULT =FALSE\n"
                            "B CAL=     10      0   ===== W Matrix ====== \n"
                            "TS#2 BEC =      1  BER =      1.0 RESULT =FALSE\n"
                            "B CAL=      0      0   ===== W Matrix ====== \n"
                            "TS#3 BEC =      0  BER =      2.5 RESULT =TRUE\n"
                            "B CAL=      0     10   ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(),
            "TS # 1B CAL =     10      0   \n"
            "    0      0   \n"
            " \n"
            "  -10     10   \n"
            " \n"
            "TS # 2B CAL =      0      0   \n"
            "    0     10   \n"
            " \n"
            "  -10     10   \n"
            " \n"
            "TS # 3B CAL =      0     10   \n"
            "    0     10   \n"
            " \n"
            "  -10     10   \n"
            " \n");
  EXPECT_EQ(pendingLine(), "");
}

// The net inputs 10 and -10 transfer to 16 and -6, so the error against (0, 10) is (-16, 16) and
// row 1 becomes (-6, 6). After the correction netB holds this error, no longer the net input. The
// logged gain -0.582 is that of the last element, whose net input is -10.
TEST_F(PresentationStepTest, OptionTwoTransfersLogsTheGainAndTheError) {
  engine.transferOption = 2;
  EXPECT_FALSE(step(1));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{-6, 6, -10, 10}));
  EXPECT_EQ(engine.netB, makeVector({-16, 16}));
  EXPECT_EQ(results(), crlf("TS#1 BEC =      2  BER =      0.0 RESULT =FALSE\n"
                            "B CAL=     16     -6   ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(),
            "TS # 1  -0.582 B CAL =     16     -6  Error =    -16     16   \n"
            "   -6      6   \n"
            " \n"
            "  -10     10   \n"
            " \n");
}

TEST_F(PresentationStepTest, OptionTwoNeverRecallsThisPair) {
  engine.transferOption = 2;
  engine.runMode = 2;
  for (int i = 1; i <= 40; ++i) ASSERT_FALSE(step(i)) << i;
  // Row 2 keeps its starting value through all 40 steps, since its A element is 0 and corrections
  // reach row 1 only.
  EXPECT_EQ(engine.matW[cellIndex(2, 1)], -10);
  EXPECT_EQ(engine.netB[2], 16);  // the error of element 2: 10 - (-6)
}

// Modes 1 and 4 write everything, mode 3 leaves out the recalled vector, and mode 2 also leaves
// out the error counts in the results. The gain, the error and the matrix reach the log in all
// four, and the weights and berSum come out the same.
TEST_F(PresentationStepTest, RunModeDecidesWhatAFailedOptionTwoStepWrites) {
  engine.transferOption = 2;
  struct Case {
    std::int32_t runMode;
    std::string results;
    std::string firstLogLine;
  };
  const std::string bec = "TS#1 BEC =      2  BER =      0.0 RESULT =FALSE\n";
  const std::string header = " ===== W Matrix ====== \n";
  const Case cases[] = {
      {1, bec + "B CAL=     16     -6  " + header,
       "TS # 1  -0.582 B CAL =     16     -6  Error =    -16     16   "},
      {4, bec + "B CAL=     16     -6  " + header,
       "TS # 1  -0.582 B CAL =     16     -6  Error =    -16     16   "},
      {3, bec + header, "TS # 1  -0.582 Error =    -16     16   "},
      {2, "TS#1" + header, "TS # 1  -0.582 Error =    -16     16   "},
  };
  for (const Case& c : cases) {
    // Every case must begin as a first step. Without these resets the second case would start from
    // row 1 = (-6, 6) and an error sum of 1.
    openResults();
    log = LogLineStore();
    setRows(engine.matW, {{10, -10}, {-10, 10}});
    engine.prevBec = 0;
    engine.berSum = 0.0;
    engine.runMode = c.runMode;
    EXPECT_FALSE(step(1));
    EXPECT_EQ(results(), crlf(c.results)) << c.runMode;
    EXPECT_EQ(logText(), c.firstLogLine + "\n   -6      6   \n \n  -10     10   \n \n") << c.runMode;
    EXPECT_EQ(engine.berSum, 1.0);
  }
}

// The target is what the starting matrix already recalls, so the step succeeds at once and leaves
// the weights alone. The matrix is still logged after a success.
TEST_F(PresentationStepTest, RunModeThreeOptionOneStepWritesNoRecalledVector) {
  engine.runMode = 3;
  engine.vecB = makeVector({10, 0});
  EXPECT_TRUE(step(1));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{10, -10, -10, 10}));
  EXPECT_EQ(results(), crlf("TS#1 BEC =      0  BER =      0.0 RESULT =TRUE\n"
                            " ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), "TS # 1 \n   10    -10   \n \n  -10     10   \n \n");
}

TEST_F(PresentationStepTest, UnityZeroFaultsInRecallWithOptionTwoAndInThresholdWithOptionOne) {
  engine.unity = 0;
  // The 77s are markers that show how far each step got before its fault.
  engine.netB = engine.outB = makeVector({77, 77});
  EXPECT_EQ(floatFaultOf([&] { step(1); }), "Floating point division by zero");
  // With option 1 the net input is complete and no output element has been written, so the fault
  // falls between the two.
  EXPECT_EQ(engine.netB, makeVector({10, -10}));
  EXPECT_EQ(engine.outB, makeVector({77, 77}));

  engine.transferOption = 2;
  EXPECT_EQ(floatFaultOf([&] { step(2); }), "Floating point division by zero");
  // With option 2 the first element was cleared and the fault came before the second, which still
  // holds the -10 of the step before.
  EXPECT_EQ(engine.netB, makeVector({0, -10}));
  EXPECT_EQ(weights(), (std::array<std::int32_t, 4>{10, -10, -10, 10}));
  EXPECT_EQ(results(), "TS#1TS#2");
  EXPECT_EQ(logText(), "");
  EXPECT_EQ(pendingLine(), "TS # 1TS # 2");
}

// What a run leaves in the engine that the corrections touch.
struct StepState {
  Matrix w;
  Matrix sum;
  Vector net;
  Vector out;
  std::int32_t prevBec;
  double berSum;
  std::string fault;
  // Compares whole matrices and vectors, including cells outside the lengths in use, and berSum
  // exactly, without a tolerance.
  bool operator==(const StepState&) const = default;
};

// Settings of the correction: option, unity, lengths (a B length above the A
// length makes rows overlap, where the fast path declines) and how many
// elements of the A patterns are not 0 or unity (the reference path then
// takes every correction).
struct DeferralCase {
  std::int32_t option;
  std::int32_t unity;
  std::int32_t aLen;
  std::int32_t bLen;
  bool oddElements;
};

// Presents random pairs for a few presentations, through DeferredIncrements
// or not, throwing out of the loop after stopAfter steps when that is not 0;
// every run starts from the same engine and matSum full of leftovers.
StepState presentRandomPairs(const DeferralCase& c, bool deferred, int stopAfter) {
  resetEngineState();
  engine.unity = c.unity;
  engine.limit = 0.5;
  engine.beta = 0.5;
  engine.runMode = 2;
  engine.transferOption = c.option;
  engine.aLen = c.aLen;
  engine.bLen = c.bLen;
  // The fixed seed gives the plain and the deferred run the same leftovers and the same pairs, so
  // any difference comes from the deferral.
  std::mt19937 random(7);
  for (std::int32_t& cell : engine.matSum) cell = static_cast<std::int32_t>(random() % 2001) - 1000;
  std::vector<std::pair<Vector, Vector>> pairs(12);
  for (auto& [a, b] : pairs) {
    for (std::int32_t i = 1; i <= c.aLen; ++i) a[i] = random() % 2 == 0 ? 0 : c.unity;
    for (std::int32_t i = 1; i <= c.bLen; ++i) b[i] = random() % 2 == 0 ? 0 : c.unity;
    // 3 is neither 0 nor any unity used in the cases, so every A pattern then has an odd element.
    if (c.oddElements) a[1] = 3;
  }
  const DiscardOutput quiet;
  StepState state{};
  int steps = 0;
  state.fault = floatFaultOf([&] {
    try {
      // Its scope ends before the engine is read below, whether the loop finishes or the exception
      // leaves it. The states can agree only if no correction is still pending by then.
      DeferredIncrements deferral;
      for (int presentation = 0; presentation < 6; ++presentation) {
        for (const auto& [a, b] : pairs) {
          presentPair(a, b, c.aLen, c.bLen, engine.matW, deferred ? &deferral : nullptr);
          // The count is raised before the comparison, so it is never 0 here and a stopAfter of 0
          // lets all 6 * 12 = 72 steps run.
          if (++steps == stopAfter) throw std::runtime_error("stopped");
        }
      }
    } catch (const std::runtime_error&) {
      state.fault = "stopped";
    }
  });
  state.w = engine.matW;
  state.sum = engine.matSum;
  state.net = engine.netB;
  state.out = engine.outB;
  state.prevBec = engine.prevBec;
  state.berSum = engine.berSum;
  return state;
}

using DeferredIncrementsTest = test::EngineTest;

TEST_F(DeferredIncrementsTest, LeaveTheEngineAsCorrectionsOneByOneDo) {
  // 46341 is the smallest unity whose square, 2147488281, exceeds the largest 32-bit signed value,
  // 2147483647. The 3 x 7 case has the overlapping rows, and -10 covers a negative unity.
  const DeferralCase cases[] = {
      {1, 10, 9, 9, false},   {1, 10, 64, 42, false}, {2, 10, 9, 9, false}, {2, 46341, 5, 5, false},
      {1, 10, 3, 7, false},   {1, 10, 9, 9, true},    {2, 10, 6, 6, true},  {1, -10, 8, 8, false},
  };
  for (const DeferralCase& c : cases) {
    // With 12 pairs to a presentation, the stops fall after the very first step, in the second
    // presentation (17) and in the third (30), each time in the middle of a pass.
    for (const int stopAfter : {0, 1, 17, 30}) {
      const StepState plain = presentRandomPairs(c, false, stopAfter);
      EXPECT_EQ(presentRandomPairs(c, true, stopAfter), plain)
          << "option " << c.option << ", unity " << c.unity << ", " << c.aLen << " x " << c.bLen
          << (c.oddElements ? ", odd elements" : "") << ", stopped after " << stopAfter;
    }
  }
}

}  // namespace
}  // namespace ham
