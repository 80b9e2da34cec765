/*
 * Runs the engine's setup reader on small files and compares what it leaves behind: the echo in
 * the results file, the log, and the fields of the shared engine record. A read can return, stop
 * the program with ProcessEnded or throw IoError, and the fixture helpers turn these endings into
 * plain values. Results text passes through a buffered channel, so after a read that did not stop
 * it is flushed before the comparison. The second fixture skips the nine values and drives the
 * weight section reader directly, with the lengths set by hand.
 */
#include "engine/files/setup.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "output/errors.h"
#include "test_support.h"

namespace ham {
namespace {

using test::crlf;
using test::writeFile;

constexpr const char* kSetupName = "morv100gSetup.dat";

// The nine echo lines of a setup read that passes with the given values.
const std::string kExampleEcho =
    "PARAMETERS\n"
    "2 1 = RWM 2=PFM 3=STL 4=IRN \n"
    "MAX Presentations: 100\n"
    "A Len = 9\n"
    "B Len = 9\n"
    "BETA    =  5.00000000000000E-0001\n"
    "LIMIT   =  5.00000000000000E-0001\n"
    "OPTION  = 1 Transfer Function 1 Selected\n"
    "UNITY   = 10\n";

// A fresh results file and a setup file in the scratch folder.
class SetupFile : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    openResults();
  }
  // Writes the setup file and reads it; true when the read stopped the program.
  bool readSetupFrom(const std::string& content) {
    writeFile(kSetupName, content);
    return readOrStop();
  }
  // Reads whatever stands at the setup name, so a test can also leave nothing there or put a
  // folder in its place. A stop has exit code 0 even after a failed check. An IoError is not
  // caught here and fails the test.
  bool readOrStop() {
    try {
      readSetup(kSetupName);
    } catch (const ProcessEnded& end) {
      EXPECT_EQ(end.exitCode, 0);
      return true;
    }
    return false;
  }
  // The I/O error code a read of this setup file raises, 0 when none.
  int errorCodeOf(const std::string& content) {
    writeFile(kSetupName, content);
    try {
      readSetup(kSetupName);
    } catch (const IoError& e) {
      return e.code();
    }
    return 0;
  }
  // The results file once the channel has handed over its text.
  std::string resultsNow() {
    // Needed after a read that returned or threw IoError, as its text may still sit in the
    // channel. Tests of a stop call resultsText directly, because the stop has already handed the
    // text over.
    resultsFile.flush();
    return resultsText();
  }
};

// The fifth value, the simulation flag, has no echo line: the nine lines are the heading and the
// other eight values.
TEST_F(SetupFile, TheExampleGivesItsNineLinesAndStoresEveryValue) {
  ASSERT_FALSE(readSetupFrom("2\n100\n9\n9\n0\n0.5\n0.5\n1\n10\n"));
  EXPECT_EQ(resultsNow(), crlf(kExampleEcho));
  EXPECT_EQ(logText(), "");
  EXPECT_EQ(engine.runMode, 2);
  EXPECT_EQ(engine.maxPresentations, 100);
  EXPECT_EQ(engine.aLen, 9);
  EXPECT_EQ(engine.bLen, 9);
  EXPECT_EQ(engine.simulationFlag, 0);
  EXPECT_EQ(engine.beta, 0.5);
  EXPECT_EQ(engine.limit, 0.5);
  EXPECT_EQ(engine.transferOption, 1);
  EXPECT_EQ(engine.unity, 10);
}

// The first word of each line that is not blank is the value, and the rest of the line is ignored.
// .5 and 5e-1 are other spellings of 0.5, so the echo is the same as for the plain file.
TEST_F(SetupFile, CommentsBlankLinesTabsAndCrLfChangeNothing) {
  ASSERT_FALSE(readSetupFrom(
      "2 run mode\r\n\r\n100\tpresentations\r\n  9 A\r\n9\r\n0\r\n\r\n"
      ".5 beta\r\n5e-1\r\n1\r\n10 unity\r\n"));
  EXPECT_EQ(resultsNow(), crlf(kExampleEcho));
}

TEST_F(SetupFile, RunModeOtherThanOneReadsNothingAfterLineNine) {
  // Cell 1 is marked beforehand; had the tenth line been read as weights, it would now hold 1.
  engine.matW[1] = 5;
  ASSERT_FALSE(readSetupFrom("2\n100\n9\n9\n0\n0.5\n0.5\n1\n10\n1 2 3 4 5 6 7 8 9\n"));
  EXPECT_EQ(resultsNow(), crlf(kExampleEcho));
  EXPECT_EQ(engine.matW[1], 5);
}

struct OptionUnityCase {
  const char* values;  // lines 8 and 9
  const char* echo;    // from the OPTION line on
  std::int32_t option;
  std::int32_t unity;
};

// Unity is kept from 0 to 1000 and becomes 10 outside that, as 1001 and -1 do; an option other
// than 1 or 2 becomes 1. The option's message continues the line that already shows the bad
// number, while the unity message comes before its line and the bad number is not shown.
TEST_F(SetupFile, InvalidOptionAndUnityAreReplacedWithTheirMessages) {
  const OptionUnityCase cases[] = {
      {"3\n1001\n",
       "OPTION  = 3ERROR-INVALID Option Selected Assuming Option 1\n"
       " Transfer Function 1 Selected\n"
       "ERROR-INVALID Unity Value Assuming Unity=10\n"
       "UNITY   = 10\n",
       1, 10},
      {"2\n0\n", "OPTION  = 2 Transfer Function 2 Selected\nUNITY   = 0\n", 2, 0},
      {"1\n1000\n", "OPTION  = 1 Transfer Function 1 Selected\nUNITY   = 1000\n", 1, 1000},
      {"0\n-1\n",
       "OPTION  = 0ERROR-INVALID Option Selected Assuming Option 1\n"
       " Transfer Function 1 Selected\n"
       "ERROR-INVALID Unity Value Assuming Unity=10\n"
       "UNITY   = 10\n",
       1, 10},
  };
  const std::string head = "2\n100\n9\n9\n0\n0.5\n0.5\n";
  const std::string echoHead = kExampleEcho.substr(0, kExampleEcho.find("OPTION"));
  for (const auto& c : cases) {
    openResults();
    ASSERT_FALSE(readSetupFrom(head + c.values)) << c.values;
    EXPECT_EQ(resultsNow(), crlf(echoHead + c.echo)) << c.values;
    EXPECT_EQ(engine.transferOption, c.option);
    EXPECT_EQ(engine.unity, c.unity);
  }
}

struct StopCase {
  const char* name;
  std::string setup;
  std::string results;
  std::string log;
};

// Two checks follow the echo of both lengths. Each length must be 1 to 128, else the reason goes
// to the results file; then the product may be at most 2700, else the reason goes to the log, as
// for 27 x 101 = 2727. In an empty file the missing integers read as 0, which fails the first
// check.
TEST_F(SetupFile, FailedChecksStopTheProgramAndKeepThePreviousLengths) {
  const std::string head = "PARAMETERS\n2 1 = RWM 2=PFM 3=STL 4=IRN \nMAX Presentations: 100\n";
  const std::string rangeStop = "A Len or B Len not in specified range\nTerminating Program\nPROGRAM DONE\n";
  const StopCase cases[] = {
      {"A Len 0", "2\n100\n0\n9\n", head + "A Len = 0\nB Len = 9\n" + rangeStop, "PROGRAM DONE\n"},
      {"B Len 129", "2\n100\n9\n129\n", head + "A Len = 9\nB Len = 129\n" + rangeStop, "PROGRAM DONE\n"},
      {"A Len -5", "2\n100\n-5\n9\n", head + "A Len = -5\nB Len = 9\n" + rangeStop, "PROGRAM DONE\n"},
      {"empty file", "",
       "PARAMETERS\n0 1 = RWM 2=PFM 3=STL 4=IRN \nMAX Presentations: 0\nA Len = 0\nB Len = 0\n" + rangeStop,
       "PROGRAM DONE\n"},
      {"27 x 101", "2\n100\n27\n101\n", head + "A Len = 27\nB Len = 101\nPROGRAM DONE\n",
       "MATRIX TOO BIG\nTERMINATING PROGRAM\nPROGRAM DONE\n"},
      {"128 x 128", "2\n100\n128\n128\n", head + "A Len = 128\nB Len = 128\nPROGRAM DONE\n",
       "MATRIX TOO BIG\nTERMINATING PROGRAM\nPROGRAM DONE\n"},
  };
  for (const auto& c : cases) {
    openResults();
    // The log keeps growing over the cases although the results file starts anew, so each case
    // compares against the text before it.
    const std::string logBefore = logText();
    // The lengths reach the engine only after both checks pass, so these marks must survive each
    // stop.
    engine.aLen = 7;
    engine.bLen = 5;
    EXPECT_TRUE(readSetupFrom(c.setup)) << c.name;
    EXPECT_EQ(resultsText(), crlf(c.results)) << c.name;
    EXPECT_EQ(logText(), logBefore + c.log) << c.name;
    EXPECT_EQ(engine.aLen, 7) << c.name;
    EXPECT_EQ(engine.bLen, 5) << c.name;
  }
}

TEST_F(SetupFile, TheLargestMatrixPasses) {
  ASSERT_FALSE(readSetupFrom("2\n100\n27\n100\n0\n0.5\n0.5\n1\n10\n"));
  EXPECT_EQ(engine.aLen, 27);
  EXPECT_EQ(engine.bLen, 100);
}

TEST_F(SetupFile, AMissingFileOrAFolderOfThatNameStops) {
  EXPECT_TRUE(readOrStop());
  const std::string expected =
      crlf("File morv100gSetup.dat not available\nTerminating program\nPROGRAM DONE\n");
  EXPECT_EQ(resultsText(), expected);
  EXPECT_EQ(logText(), "PROGRAM DONE\n");

  openResults();
  std::filesystem::create_directory(kSetupName);
  EXPECT_TRUE(readOrStop());
  EXPECT_EQ(resultsText(), expected);
}

// The data file is looked for right after the lengths are stored, so the echo ends before BETA.
TEST_F(SetupFile, SimulationValueOneNeedsNutestDat) {
  const std::string setup = "2\n100\n9\n9\n1\n0.5\n0.5\n1\n10\n";
  EXPECT_TRUE(readSetupFrom(setup));
  EXPECT_EQ(resultsText(), crlf(kExampleEcho.substr(0, kExampleEcho.find("BETA")) + "PROGRAM DONE\n"));
  EXPECT_EQ(logText(), "No NUTEST.DAT Data File For Simulation\nTERMINATING PROGRAM\nPROGRAM DONE\n");

  openResults();
  writeFile(kSimulationFileName, "");
  EXPECT_FALSE(readSetupFrom(setup));
  std::filesystem::remove(kSimulationFileName);
  openResults();
  EXPECT_FALSE(readSetupFrom("2\n100\n9\n9\n2\n0.5\n0.5\n1\n10\n"));
}

struct BadValueCase {
  const char* name;
  const char* setup;
  const char* results;
  std::int32_t maxPresentations;  // after the failed read
  std::int32_t bLen;
};

// Values go into the engine as they are read, except that the two lengths wait for each other: a
// bad B Len keeps A Len out of the echo too. BETA is stored but not echoed when LIMIT fails,
// because the lines from BETA on are written only after the remaining values are read.
TEST_F(SetupFile, AValueThatDoesNotConvertRaises106AndKeepsTheField) {
  // Before each read: MAX Presentations 77, A Len 7, B Len 5, LIMIT 0.75.
  const BadValueCase cases[] = {
      {"real as MAX Presentations", "2\n1.5\n9\n9\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n2 1 = RWM 2=PFM 3=STL 4=IRN \n", 77, 5},
      {"word as B Len", "2\n100\n12\nx\n0\n0.5\n0.5\n1\n10\n",
       "PARAMETERS\n2 1 = RWM 2=PFM 3=STL 4=IRN \nMAX Presentations: 100\n", 100, 5},
      {"comma in LIMIT", "2\n100\n9\n9\n0\n0.25\n0,5\n2\n20\n",
       "PARAMETERS\n2 1 = RWM 2=PFM 3=STL 4=IRN \nMAX Presentations: 100\nA Len = 9\nB Len = 9\n", 100, 9},
  };
  for (const auto& c : cases) {
    openResults();
    engine.maxPresentations = 77;
    engine.aLen = 7;
    engine.bLen = 5;
    engine.limit = 0.75;
    EXPECT_EQ(errorCodeOf(c.setup), 106) << c.name;
    EXPECT_EQ(resultsNow(), crlf(c.results)) << c.name;
    EXPECT_EQ(engine.maxPresentations, c.maxPresentations) << c.name;
    EXPECT_EQ(engine.bLen, c.bLen) << c.name;
    EXPECT_EQ(engine.limit, 0.75) << c.name;
  }
  // The values before the failed LIMIT are stored as read.
  EXPECT_EQ(engine.aLen, 9);
  EXPECT_EQ(engine.beta, 0.25);
}

TEST_F(SetupFile, RunModeOneReadsTheWeightSectionThroughCellIndex) {
  ASSERT_FALSE(readSetupFrom("1\n100\n2\n3\n0\n0.5\n0.5\n1\n10\n1 2 3\n4 5 6\n"));
  EXPECT_EQ(resultsNow(), crlf(
                              "PARAMETERS\n"
                              "1 1 = RWM 2=PFM 3=STL 4=IRN \n"
                              "MAX Presentations: 100\n"
                              "A Len = 2\n"
                              "B Len = 3\n"
                              "BETA    =  5.00000000000000E-0001\n"
                              "LIMIT   =  5.00000000000000E-0001\n"
                              "OPTION  = 1 Transfer Function 1 Selected\n"
                              "UNITY   = 10\n"
                              "W Matrix \n"
                              "1 2 3 \n"
                              "4 5 6 \n"
                              "\n"));
  // Cells are numbered from 1 with a stride of A Len, here 2. Row 1 puts 1 2 3 in cells 1 to 3,
  // row 2 starts at cell 3 and puts 4 5 6 in cells 3 to 5, so cell 3 ends as 4 and cell 6 stays 0.
  const std::int32_t expected[] = {0, 1, 2, 4, 5, 6, 0};
  for (int cell = 0; cell <= 6; ++cell) EXPECT_EQ(engine.matW[cell], expected[cell]) << cell;
}

// Opens the weight section's file and reads it as readSetup does once the
// dimensions are stored.
class WeightSection : public test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    openResults();
  }
  void read(const std::string& content, std::int32_t rows, std::int32_t columns) {
    writeFile("w.dat", content);
    file.assign("w.dat");
    file.reset();
    engine.aLen = rows;
    engine.bLen = columns;
    readWeightSection(engine.matW, rows, columns, file);
    resultsFile.flush();
  }
  TextFile file;
};

// 20 columns take two lines a row, 16 values and then 4. Each 99 stands after the last value its
// line has to give and is dropped, not carried over to the next line.
TEST_F(WeightSection, RowsWiderThan16TakeOneLineForEach16Columns) {
  read("1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 99\n"
       "17 18 19 20 99\n"
       "-1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12 -13 -14 -15 -16\n"
       "-17 -18 -19 -20\n",
       2, 20);
  EXPECT_EQ(resultsText(), crlf(
                               "W Matrix \n"
                               "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 \n"
                               "17 18 19 20 \n"
                               "-1 -2 -3 -4 -5 -6 -7 -8 -9 -10 -11 -12 -13 -14 -15 -16 \n"
                               "-17 -18 -19 -20 \n"
                               "\n"));
  // Stride 2: row 1 fills cells 1..20, row 2 then cells 3..22.
  EXPECT_EQ(engine.matW[1], 1);
  EXPECT_EQ(engine.matW[2], 2);
  for (int c = 1; c <= 20; ++c) EXPECT_EQ(engine.matW[cellIndex(2, c)], -c) << c;
  EXPECT_EQ(engine.matW[23], 0);
}

TEST_F(WeightSection, BadTokensAndTheEndOfTheFileGiveZeroWithoutError) {
  // 9 marks the cells the read leaves alone: 0 and 6 keep it. Cell 3 holds 4 because row 2 starts
  // there.
  engine.matW.fill(9);
  read("1 x 3\n4", 2, 3);
  EXPECT_EQ(resultsText(), crlf("W Matrix \n1 0 3 \n4 0 0 \n\n"));
  const std::int32_t expected[] = {9, 1, 0, 4, 0, 0, 9};
  for (int cell = 0; cell <= 6; ++cell) EXPECT_EQ(engine.matW[cell], expected[cell]) << cell;
  EXPECT_EQ(file.pendingCode(), 0);
}

// Calls the section reader directly, past the 2700 limit that readSetup checks first. With stride
// 128 the last cell is 127 x 128 + 128 = 16384, which must still be a valid index.
TEST_F(WeightSection, TheLargestLengthsStayInsideTheMatrix) {
  read("", 128, 128);
  EXPECT_EQ(cellIndex(128, 128), kMatrixCells);
  EXPECT_EQ(engine.matW[kMatrixCells], 0);
}

}  // namespace
}  // namespace ham
