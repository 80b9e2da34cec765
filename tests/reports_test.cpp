/*
 * Checks the exact text that vector and matrix reports send to the results file and to the log.
 * The file variants write to resultsFile, the log variants go through the pending line, and
 * splitMatrix divides its output between the two. Text already waiting on a channel matters,
 * because a report continues that open line. Matrix rows are found through engine.aLen, so tests
 * set it before they fill or print a matrix. The last test compares many reports in a row with
 * text built from scratch.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <random>
#include <string>

#include "engine/training/reports.h"
#include "engine_fixtures.h"
#include "output/formats.h"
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
    // Comes after aLen is set, because the position of a row in the matrix depends on it.
    setRows(block, {{10, -20}, {0, 5}});
  }
  Matrix block{};
};

// Each number is right-aligned in six columns and followed by a space, and one more space closes
// the vector. So a count of 0 or -1 leaves just " ", and 1234567 takes seven columns and pushes
// the rest along.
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
    // Starts the results file anew, so that results() holds the text of this case alone.
    openResults();
    resultsFile.writeText("B= ");
    fileVector(c.v, c.n);
    EXPECT_EQ(results(), "B= " + c.text);
    clearPendingLine();
    memoAppend("B = ");
    logVector(c.v, c.n);
    EXPECT_EQ(pendingLine(), "B = " + c.text);
  }
  // A vector report does not end its line, so the text stays pending and the log itself gets
  // nothing.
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

// The waiting text splits the same way: the file's open line takes the header, while the log's
// pending "B CAL = " stands in front of the first row.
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

// Negative row counts act like 0. The file gets two headers, from fileMatrix and splitMatrix, and
// the log one, from logMatrix.
TEST_F(ReportsTest, NoRowsLeavesTheHeaderAlone) {
  fileMatrix(block, 0, 2);
  splitMatrix(block, -1, 2);
  logMatrix(block, -3, 2);
  EXPECT_EQ(results(), crlf(" ===== W Matrix ====== \n ===== W Matrix ====== \n"));
  EXPECT_EQ(logText(), " ===== W Matrix ====== \n");
}

// With aLen 0 the step from row to row is 0, so nine rows repeat cells 1 to 8, which hold 99, 199
// and so on up to 799.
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
  // The smallest value has 11 characters and two spaces follow it, so the row is 2600 characters
  // long and must not be broken.
  for (int c = 0; c < 200; ++c) row += "-2147483648  ";
  EXPECT_EQ(logText(), " ===== W Matrix ====== \n" + row + " \n \n");
}

// The log text of a matrix made afresh, cell by cell.
std::string freshLogRows(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  std::string text;
  for (std::int32_t r = 1; r <= rows; ++r) {
    // A cell is at least five columns wide and grows for longer numbers, which is why a change of
    // value can shift the rest of its row.
    for (std::int32_t c = 1; c <= cols; ++c) text += intText(m[cellIndex(r, c)], 5).str() + "  ";
    text += " \n \n";
  }
  return text;
}

// The log keeps the text of the last matrix shown and changes only what
// changed; report after report it stays the text made afresh, through values
// that change the width of their cell, other dimensions and another stride.
TEST_F(ReportsTest, SuccessiveMatrixReportsFollowEveryChange) {
  // The fixed seed gives the same changes on each run, so a failure can be repeated.
  std::mt19937 random(2026);
  // Pairs on either side of the five-column width: 99999 and -9999 just fit, 100000 and -10000
  // need six.
  const std::int32_t edges[] = {99999, 100000, -9999, -10000, 0, std::numeric_limits<std::int32_t>::min()};
  const struct {
    std::int32_t aLen, rows, cols;
  } shapes[] = {{9, 9, 9}, {27, 27, 100}, {9, 9, 8}, {4, 3, 12}, {9, 9, 9}};
  // In the shape with stride 4 and 12 columns the rows overlap: row 1, column 5 is the same cell
  // as row 2, column 1, so one change shows in several places. The last shape returns to the first
  // after others were shown.
  Matrix m{};
  for (int& cell : m) cell = static_cast<std::int32_t>(random() % 2001) - 1000;
  for (const auto& shape : shapes) {
    engine.aLen = shape.aLen;
    for (int report = 0; report < 40; ++report) {
      // Makes 0 to 3 changes, so some reports repeat an unchanged matrix.
      for (int change = static_cast<int>(random() % 4); change > 0; --change) {
        const std::size_t cell = 1 + random() % static_cast<std::size_t>(shape.rows * shape.aLen + shape.cols);
        // One change in three takes an edge value; the others move the cell by -5 to 5. The sum is
        // unsigned because the smallest value less 5 would overflow as a signed number.
        m[cell] = random() % 3 == 0 ? edges[random() % 6] : static_cast<std::int32_t>(static_cast<std::uint32_t>(m[cell]) + random() % 11 - 5);
      }
      // The log keeps growing, so only the part added by this report is compared. It has no
      // header, as splitMatrix sends that to the file.
      const std::size_t before = log.size();
      splitMatrix(m, shape.rows, shape.cols);
      EXPECT_EQ(log.joined(before, log.size()), freshLogRows(m, shape.rows, shape.cols))
          << shape.rows << "x" << shape.cols << " report " << report;
    }
  }
}

}  // namespace
}  // namespace ham
