#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/prediction.h"
#include "engine/training_run.h"
#include "output/errors.h"
#include "output/formats.h"
#include "test_support.h"

namespace ham {
namespace {

using test::crlf;
using test::writeFile;

// Records what the training run does to the progress bar and the R2 box.
class RecordingBar : public ProgressBar {
 public:
  void setRange(int min, int max) override {
    min_ = min;
    max_ = max;
  }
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

// Nine 0/1 values per row in fields of 8, then the terminator, as Solve
// writes them.
std::string patternFile(const std::vector<std::vector<int>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (int v : row) text += intText(v, 8).str();
    text += "\r\n";
  }
  return text + "9999\r\n";
}

class TrainingRun : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    engine.progressBar = &bar;
    engine.r2Box = &r2;
  }
  void setup(const std::string& lines) { writeFile("morv100gSetup.dat", crlf(lines)); }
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
  EXPECT_EQ(bar.positions, (std::vector<int>{0, 20, 100}));
}

}  // namespace
}  // namespace ham
