/*
 * Checks the editable form of the setup file: reading it into texts, writing it back, and naming
 * what is wrong with a value. The main test closes the circle by giving a written file to the
 * engine's own reader and comparing its echo. The others compare complete lists of problems, so
 * their order and number count as well as their wording.
 */
#include "ui/setup/form.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/files/setup.h"
#include "engine/state/engine_record.h"
#include "output/stop.h"
#include "test_support.h"

namespace ham {
namespace {

using test::crlf;
using test::readFile;
using test::writeFile;

// The messages of problems.
std::vector<std::string> messages(const std::vector<Status>& problems) {
  std::vector<std::string> texts;
  for (const Status& problem : problems) texts.push_back(problem.message());
  return texts;
}

class SetupFormTest : public test::EngineTest {
 protected:
  // Writes content as the file "setup.dat" and reads it into form_; the
  // messages of its problems.
  std::vector<std::string> readFrom(const std::string& content) {
    writeFile("setup.dat", content);
    // Starting from the defaults keeps values of an earlier read out of this one: a file that ends
    // early leaves the fields it does not reach as they were.
    form_ = defaultSetupForm();
    return messages(readSetupForm("setup.dat", form_));
  }
  SetupForm form_;
};

// Values found as the engine finds them, written back one a line with the
// W section as it was, and the written file gives the engine those values.
TEST_F(SetupFormTest, ReadsAsTheEngineAndWritesAFileTheEngineReadsAlike) {
  const std::string wSection = "1 2 3   \r\n4 5 6\r\n";
  ASSERT_EQ(readFrom("1   run mode\r\n100\r\n\r\n  2\r\n3\r\n0\r\n0.25\r\n5E-1\r\n2\r\n1000 unity\r\n" + wSection),
            std::vector<std::string>{});
  // The form keeps the value texts as typed, so 5E-1 is not turned into 0.5. Words after a value
  // are dropped, and what follows the ninth value goes into the rest unchanged, with its blanks
  // and line ends.
  EXPECT_EQ(form_, (SetupForm{{"1", "100", "2", "3", "0", "0.25", "5E-1", "2", "1000"}, wSection}));

  form_.values[1] = "7";
  ASSERT_EQ(writeSetupForm(kSetupFileName, form_).message(), "");
  EXPECT_EQ(readFile(kSetupFileName), crlf("1\n7\n2\n3\n0\n0.25\n5E-1\n2\n1000\n") + wSection);

  openResults();
  readSetup(kSetupFileName);
  resultsFile.flush();
  EXPECT_EQ(resultsText(), crlf("PARAMETERS\n"
                                "1 1 = RWM 2=PFM 3=STL 4=IRN \n"
                                "MAX Presentations: 7\n"
                                "A Len = 2\n"
                                "B Len = 3\n"
                                "BETA    =  2.50000000000000E-0001\n"
                                "LIMIT   =  5.00000000000000E-0001\n"
                                "OPTION  = 2 Transfer Function 2 Selected\n"
                                "UNITY   = 1000\n"
                                "W Matrix \n"
                                "1 2 3 \n"
                                "4 5 6 \n"
                                "\n"));
  EXPECT_EQ(engine.matW[cellIndex(2, 3)], 6);
}

TEST_F(SetupFormTest, AMalformedFileNamesTheLineTheValueAndWhatIsWrong) {
  struct Case {
    const char* name;
    std::string content;
    std::vector<std::string> problems;
  };
  const Case cases[] = {
      {"not a number", "2\n100\n9x\n9\n0\n0.5\n0.5\n1\n10\n", {"setup.dat:3: A Len: \"9x\" is not a whole number"}},
      {"blank lines skipped", "2\n100\n9\n\n\n400\n0\n0.5\n0.5\n1\n10\n",
       {"setup.dat:6: B Len: 400 is not allowed (1 to 128)"}},
      {"matrix too big", "2\n100\n30\n100\n0\n0.5\n0.5\n1\n10\n",
       {"setup.dat:4: B Len: A Len x B Len is 3000, above 2700"}},
      {"three at once", "2\n100\n9\n9\n0\n0.5\nabc\n3\n0\n",
       {"setup.dat:7: LIMIT: \"abc\" is not a number", "setup.dat:8: OPTION: 3 is not allowed (1 or 2)",
        "setup.dat:9: UNITY: 0 is not allowed (1 to 1000)"}},
      {"no NUTEST.DAT", "2\n100\n9\n9\n1\n0.5\n0.5\n1\n10\n",
       {"setup.dat:5: Simulation: 1 needs the file NUTEST.DAT in the working folder, and there is none"}},
      {"ends early", "5\n100\n9\n", {"setup.dat: the file ends after 3 of the 9 values",
                                     "setup.dat:1: Run mode: 5 is not allowed (1 to 4)"}},
      {"Ctrl-Z ends it", "2\n100\n9\x1a\n9\n0\n0.5\n0.5\n1\n10\n", {"setup.dat: the file ends after 3 of the 9 values"}},
      {"empty", "", {"setup.dat: the file ends after 0 of the 9 values"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(readFrom(c.content), c.problems);
  }
  // The two values found are put into the form even though 7 is no run mode; the other seven keep
  // their defaults.
  readFrom("7\n-1\n");
  EXPECT_EQ(form_, (SetupForm{{"7", "-1", "9", "9", "0", "0.5", "0.5", "1", "10"}, ""}));
}

TEST_F(SetupFormTest, AFileThatCannotBeReadLeavesTheForm) {
  SetupForm form = defaultSetupForm();
  EXPECT_EQ(messages(readSetupForm("missing.dat", form)),
            std::vector<std::string>{"missing.dat: cannot read (No such file or directory)"});
  EXPECT_EQ(form, defaultSetupForm());
}

// The field is the value's index, counted from 0. MAX Presentations takes hexadecimal $10 and also
// 0. Each case changes a default form, so the expected list holds only what the edit causes; with
// A Len 101, a B Len of 27 gives 101 x 27 = 2727.
TEST_F(SetupFormTest, TheCheckOfEditedValues) {
  struct Case {
    int field;
    std::string value;
    std::vector<SetupProblem> problems;
  };
  const Case cases[] = {
      {1, "$10", {}},
      {1, "0", {}},
      {1, "", {{1, "the value is missing"}}},
      {2, "1 2", {{2, "\"1 2\" is not one value"}}},
      {2, std::string(33, '1'), {{2, "\"" + std::string(33, '1') + "\" is not a whole number"}}},
      {3, "27", {{3, "A Len x B Len is 2727, above 2700"}}},
      {5, "-1.5e3", {}},
      {6, "0.5.", {{6, "\"0.5.\" is not a number"}}},
      {8, "1000", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    SetupForm form = defaultSetupForm();
    if (c.field == 3) form.values[2] = "101";  // A Len 101 x B Len 27
    form.values[static_cast<std::size_t>(c.field)] = c.value;
    EXPECT_EQ(checkSetupForm(form, ""), c.problems);
  }
  SetupForm simulation = defaultSetupForm();
  simulation.values[4] = "1";
  // An empty file in the folder passed to the check is enough for simulation 1.
  writeFile(scratch.path() / "NUTEST.DAT", "");
  EXPECT_EQ(checkSetupForm(simulation, scratch.path().string()), std::vector<SetupProblem>{});
}

}  // namespace
}  // namespace ham
