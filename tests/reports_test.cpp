#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "engine/reports.h"
#include "engine_fixtures.h"
#include "output/log_channel.h"

namespace ham {
namespace {

using test::crlf;
using test::makeVector;

class ReportsTest : public test::ResultsTest {
 protected:
  void SetUp() override {
    ResultsTest::SetUp();
    engine.aLen = 2;
    setRows(block, {{10, -20}, {0, 5}});
  }
  Matrix block{};
};

TEST_F(ReportsTest, VectorReportsGiveTheSameTextOnBothChannels) {
  struct Case {
    Vector v;
    std::int32_t n;
    std::string text;
  };
  const Case cases[] = {
      {makeVector({1, 0, 10}), 3, "     1      0     10  "},
      {makeVector({1, 0, 10}), 0, " "},
      {makeVector({1, 0, 10}), -1, " "},
      {makeVector({1234567, -5}), 2, "1234567     -5  "},
      {makeVector({std::numeric_limits<std::int32_t>::min()}), 1, "-2147483648  "},
  };
  for (const Case& c : cases) {
    openResults();
    resultsFile.writeText("B= ");
    fileVector(c.v, c.n);
    EXPECT_EQ(results(), "B= " + c.text);
    clearPendingLine();
    memoAppend("B = ");
    logVector(c.v, c.n);
    EXPECT_EQ(pendingLine(), "B = " + c.text);
  }
  EXPECT_EQ(logText(), "");
}

TEST_F(ReportsTest, FileMatrixEndsTheOpenLineWithItsHeader) {
  resultsFile.writeText("B CAL= ");
  fileMatrix(block, 2, 2);
  EXPECT_EQ(results(), crlf("B CAL=  ===== W Matrix ====== \n"
                            "   10    -20  \n"
                            "\n"
                            "    0      5  \n"
                            "\n"));
  EXPECT_EQ(logText(), "");
}

TEST_F(ReportsTest, LogMatrixCarriesThePendingTextInFrontOfItsHeader) {
  memoAppend("left ");
  logMatrix(block, 2, 2);
  EXPECT_EQ(logText(),
            "left  ===== W Matrix ====== \n"
            "   10    -20   \n"
            " \n"
            "    0      5   \n"
            " \n");
  EXPECT_EQ(pendingLine(), "");
}

TEST_F(ReportsTest, SplitMatrixSendsTheHeaderToTheFileAndTheRowsToTheLog) {
  resultsFile.writeText("B CAL=     10  ");
  memoAppend("B CAL = ");
  splitMatrix(block, 2, 2);
  EXPECT_EQ(results(), crlf("B CAL=     10   ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(),
            "B CAL =    10    -20   \n"
            " \n"
            "    0      5   \n"
            " \n");
}

TEST_F(ReportsTest, NoRowsLeavesTheHeaderAlone) {
  fileMatrix(block, 0, 2);
  splitMatrix(block, -1, 2);
  logMatrix(block, -3, 2);
  EXPECT_EQ(results(), crlf(" ===== W Matrix ====== \n ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), " ===== W Matrix ====== \n");
}

TEST_F(ReportsTest, BeforeAnySetupEveryRowShowsTheFirstCells) {
  engine.aLen = 0;
  Matrix m{};
  for (int k = 1; k <= 8; ++k) m[k] = k * 100 - 1;
  logMatrix(m, 9, 8);
  std::string expected = " ===== W Matrix ====== \n";
  for (int r = 1; r <= 9; ++r) expected += "   99    199    299    399    499    599    699    799   \n \n";
  EXPECT_EQ(logText(), expected);
}

TEST_F(ReportsTest, LongRowsStayWhole) {
  engine.aLen = 0;
  Matrix m{};
  m.fill(std::numeric_limits<std::int32_t>::min());
  logMatrix(m, 1, 200);
  std::string row;
  for (int c = 0; c < 200; ++c) row += "-2147483648  ";
  EXPECT_EQ(logText(), " ===== W Matrix ====== \n" + row + " \n \n");
}

}  // namespace
}  // namespace ham
