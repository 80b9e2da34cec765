#include <gtest/gtest.h>

#include <string>

#include "engine/state/engine_record.h"
#include "engine/training/run.h"
#include "output/errors.h"
#include "pattern_set_fixtures.h"
#include "test_support.h"
#include "ui/pairs/bitmap_predict.h"
#include "ui/pairs/pattern_file_writer.h"
#include "ui/setup/lengths.h"

namespace ham {
namespace {

using test::bits;
using test::crlf;
using test::writeFile;

// The tests make their set the active one, as the window would.
class BitmapSetSolve : public test::EngineTest {
 protected:
  void TearDown() override {
    bitmapSet.reset();
    test::EngineTest::TearDown();
  }
};

// Only A Len and B Len count; a file the engine would reject for another
// reason, or whose lengths do not convert, is left to the engine's own read.
TEST_F(BitmapSetSolve, SetupLengthsMustBeTheSetsLengths) {
  const PatternSet letters = test::letterSample();
  const struct {
    const char* setup;
    std::string mismatch;
  } cases[] = {
      {"2\n100\n35\n5\n0\n0.5\n0.5\n1\n10\n", ""},
      {"2\n100\n 35 A Len\n\n5\n1\nx\n0.5\n7\n10\n", ""},
      {"2\n100\n35\n", ""},
      {"2\n100\nx\n5\n", ""},
      {"2\n100\n9\n9\n0\n0.5\n0.5\n1\n10\n",
       "The setup file setup.dat has A Len 9 and B Len 9, but the pairs have A 35 and B 5 elements. "
       "Set A Len 35 and B Len 5 (Edit > Setup) and Solve again"},
      {"2\n100\n35\n6\n",
       "The setup file setup.dat has A Len 35 and B Len 6, but the pairs have A 35 and B 5 elements. "
       "Set A Len 35 and B Len 5 (Edit > Setup) and Solve again"},
  };
  for (const auto& c : cases) {
    writeFile("setup.dat", crlf(c.setup));
    EXPECT_EQ(setupLengthMismatch(letters, "setup.dat"), c.mismatch) << c.setup;
  }
  EXPECT_EQ(setupLengthMismatch(letters, "missing.dat"), "");
  try {
    requireSetupLengths(letters, "setup.dat");
    ADD_FAILURE() << "no error";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()), cases[5].mismatch);
  }
}

// A set trained from the pattern files Solve writes for it recalls each B
// pattern from its A pattern of 35 elements, and logs both as Predict does.
TEST_F(BitmapSetSolve, TrainsOnTheSetsFilesAndRecallsLongPatterns) {
  const PatternSet letters = test::letterSample();
  writeFile("morv100gSetup.dat", crlf("2\n100\n35\n5\n0\n0.5\n0.5\n1\n10\n"));
  bitmapSet = letters;
  writePatternFiles(letters, "a.dat", "b.dat");
  startTraining("a.dat", "b.dat", "morv100gSetup.dat");
  trainingLoop();
  for (const PatternPair& pair : letters.pairs) {
    log = LogLineStore();
    PatternElements b{};
    b.fill(7);
    recallPattern(pair.a, 35, b);
    PatternElements expected{};
    for (int i = 1; i <= 5; ++i) expected[i] = pair.b[i] * 10;
    EXPECT_EQ(b, expected);
  }
  // The last pair's input (B drawn in 5 x 7) and its code 00010.
  EXPECT_EQ(logText(),
            "=== INPUT ===\n"
            " INPUT      1      1      1      1      0      1      0      0      0      1"
            "      1      0      0      0      1      1      1      1      1      0      1"
            "      0      0      0      1      1      0      0      0      1      1      1      1      1      0  \n"
            " RESULT      0      0      0     10      0   \n");
}

TEST_F(BitmapSetSolve, RecallOfAnotherLengthThanTheMatrixIsAnError) {
  bitmapSet = test::letterSample();
  engine.aLen = 35;
  engine.bLen = 5;
  PatternElements b{};
  try {
    recallPattern(bits("0101"), 4, b);
    ADD_FAILURE() << "no error";
  } catch (const CommandError& error) {
    EXPECT_EQ(std::string(error.what()),
              "The pattern has 4 elements, but the matrix is for A Len 35. Solve with this set first");
  }
  EXPECT_EQ(logText(), "");
}

}  // namespace
}  // namespace ham
