/*
 * Checks the window's commands on the classic pattern table, which holds rows 1 to 256, a count of
 * the rows in use and a current row. Tests tick boxes, click buttons through the form and then
 * look at the table, the index field and the boxes. The boxes are an edit area apart from the
 * table: adding and updating copy them into a row, while moving and deleting load a row back into
 * them. The current row may lie beyond the rows in use, and many of the cases are about that
 * difference.
 */
#include <functional>
#include <ostream>

#include "ui/screen/check_boxes.h"
#include "window_fakes.h"

namespace ham::test {
namespace {

using PatternTableTest = WindowTest;

PatternRow row(std::initializer_list<std::int32_t> elements) {
  // Elements count from 1; element 0 and those not given stay 0, so that whole rows can be
  // compared.
  PatternRow r{};
  int i = 1;
  for (std::int32_t e : elements) r[i++] = e;
  return r;
}

TEST_F(PatternTableTest, StartShowsTheLayoutLineTheWelcomeAndZeroFields) {
  EXPECT_EQ(logText(), "Memo1\nWelcome to the HAM Pattern Associator\n");
  EXPECT_EQ(edit1.text_, "    0");
  EXPECT_EQ(edit2.text_, "    0.000");
  // The engine points straight at the window's controls, which is why they must be unbound when
  // the window goes.
  EXPECT_EQ(engine.r2Box, &edit2);
  EXPECT_EQ(engine.progressBar, &progress);
}

TEST_F(PatternTableTest, AWindowThatGoesAwayUnbindsItsControls) {
  form.reset();
  EXPECT_EQ(engine.r2Box, nullptr);
  EXPECT_EQ(engine.progressBar, nullptr);
  // Writing a line without a window has to be harmless and leave the old log as it was.
  memoLine("after the window");
  EXPECT_EQ(logText(), "Memo1\nWelcome to the HAM Pattern Associator\n");
}

TEST_F(PatternTableTest, AddStoresTheBoxesByElementWithParity) {
  // Captions on the B side do not follow the element order: "B8" belongs to element 3, which is
  // box 11. Two ticks in A give parity 0, the single one in B gives 1.
  tickOnly({boxWithCaption("A1"), boxWithCaption("A3"), boxWithCaption("B8")});
  form->Button1Click();
  EXPECT_EQ(patternTable.aRows[1], row({1, 0, 1, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(patternTable.bRows[1], row({0, 0, 1, 0, 0, 0, 0, 0, 1}));
  EXPECT_EQ(patternTable.rowCount, 1);
  EXPECT_EQ(patternTable.currentIndex, 1);
  EXPECT_EQ(edit1.text_, "    1");
  EXPECT_EQ(boxText(), "1010000000100000");  // the boxes keep their ticks
}

TEST_F(PatternTableTest, ShowRowTicksOnlyElementsEqualToOne) {
  // Values 2, -1 and 5 must leave their boxes empty. Ones in A at 1, 4 and 8 and in B at 2 and 8
  // tick boxes 1, 4, 8, 10 and 16; the one in A element 9 has no box.
  patternTable.aRows[7] = row({1, 2, -1, 1, 0, 0, 0, 1, 1});
  patternTable.bRows[7] = row({0, 1, 5, 0, 0, 0, 0, 1, 0});
  tickOnly({2, 3, 11});
  showRow(screen, 7);
  EXPECT_EQ(boxText(), "1001000101000001");
}

TEST_F(PatternTableTest, UpdateBTicksPositiveValuesAndLeavesTheABoxes) {
  tickOnly({1, 8, 10, 11});
  // Here any value above 0 ticks a box, not just 1: 10 and 1 do, 0 and -10 do not, and the 5 in
  // element 9 has no box. The old ticks of boxes 10 and 11 are cleared.
  UpdateB(screen, row({10, 0, -10, 1, 0, 0, 0, 0, 5}));
  EXPECT_EQ(boxText(), "1000000110010000");  // B elements 1 and 4: "B1" and "B3"
}

// One scenario with the state it must end in. The steps get the fixture, so they can click buttons
// and make checks of their own on the way.
struct TableCase {
  const char* name;
  std::function<void(WindowTest&)> steps;
  std::int32_t rowCount;
  std::int32_t currentIndex;
  const char* edit1;
  const char* boxes;  // boxes 1..16 after the steps
};

// A case prints as its name, so the test's listed name is the same in every
// build (the default would print the struct's bytes, pointers included).
void PrintTo(const TableCase& c, std::ostream* os) { *os << c.name; }

// WindowTest already is a test fixture, so the parameter comes in through the interface class;
// each case runs on a new fixture.
class TableCommandTest : public WindowTest, public ::testing::WithParamInterface<TableCase> {};

// Adds rows 1..count (at most 8); row k has A element k and B element k
// ticked, so every row differs from the others.
void enterRows(WindowTest& t, int count) {
  for (int k = 1; k <= count; ++k) {
    for (int n = 1; n <= 16; ++n) {
      // Each box is set or cleared, so no tick of the row before carries over into row k.
      t.screen.checkBox[n]->setChecked(n == boxForElement(PatternSide::A, k) || n == boxForElement(PatternSide::B, k));
    }
    t.form->Button1Click();
  }
}

// In these steps Button1 adds, Button2 deletes, Button3 updates the current row, Button4 goes to
// the next row, Button5 to the previous one, and Button9 resets.
const TableCase kTableCases[] = {
    {"CommandsAtStartDoNothing",
     [](WindowTest& t) {
       t.screen.checkBox[5]->setChecked(true);
       t.form->Button4Click();
       t.form->Button5Click();
       t.form->Button3Click();
       t.form->Button2Click();
     },
     0, 0, "    0", "0000100000000000"},
    {"PreviousAtRowOneDoesNothing",
     [](WindowTest& t) {
       enterRows(t, 1);
       // The extra tick is not stored anywhere, so its survival shows that row 1 was not loaded
       // again.
       t.screen.checkBox[16]->setChecked(true);
       t.form->Button5Click();
     },
     1, 1, "    1", "1000000010000001"},
    {"NextWalksPastTheRowsInUse",
     [](WindowTest& t) {
       enterRows(t, 3);
       // Row 4 can be visited with three rows in use; it is empty and clears the boxes.
       t.form->Button4Click();
     },
     3, 4, "    4", "0000000000000000"},
    {"UpdatePastTheRowsInUseDoesNothingAndAddStoresThere",
     [](WindowTest& t) {
       enterRows(t, 3);
       t.form->Button4Click();
       t.screen.checkBox[7]->setChecked(true);
       // Row 4 is current but not in use, so the update is ignored. The add then stores at the row
       // count plus one, which is the same row 4.
       t.form->Button3Click();
       EXPECT_EQ(patternTable.aRows[4], PatternRow{});
       t.form->Button1Click();
       EXPECT_EQ(patternTable.aRows[4], row({0, 0, 0, 0, 0, 0, 1, 0, 1}));
     },
     4, 4, "    4", "0000001000000000"},
    {"UpdateOverwritesTheCurrentRowOnly",
     [](WindowTest& t) {
       enterRows(t, 3);
       t.form->Button5Click();
       t.screen.checkBox[8]->setChecked(true);
       // Elements 2 and 8 are now ones, so the parity of row 2 changes from 1 to 0.
       t.form->Button3Click();
       EXPECT_EQ(patternTable.aRows[2], row({0, 1, 0, 0, 0, 0, 0, 1, 0}));
       EXPECT_EQ(patternTable.aRows[3], row({0, 0, 1, 0, 0, 0, 0, 0, 1}));
     },
     3, 2, "    2", "0100000101000000"},
    {"NextStopsAtRow256",
     [](WindowTest& t) {
       enterRows(t, 1);
       for (int k = 1; k <= 300; ++k) t.form->Button4Click();
     },
     1, 256, "  256", "0000000000000000"},
    {"AddOnAFullTableDoesNothing",
     [](WindowTest& t) {
       // No box is ticked, so 256 empty rows fill the table. The tick of box 1 would show up in
       // row 256 if the last add stored anything.
       for (int k = 1; k <= 256; ++k) t.form->Button1Click();
       t.form->Button5Click();
       t.screen.checkBox[1]->setChecked(true);
       t.form->Button1Click();
       EXPECT_EQ(patternTable.aRows[256], PatternRow{});
     },
     256, 255, "  255", "1000000000000000"},
    {"ResetKeepsTheRowsAndTheBoxes",
     [](WindowTest& t) {
       enterRows(t, 3);
       engine.matrixLoaded = true;
       t.form->Button9Click();
       EXPECT_FALSE(engine.matrixLoaded);
       EXPECT_EQ(t.edit2.text_, "    0.000");
       // Index 0 means no current row, and moving on from there is refused, unlike moving past the
       // last row in use.
       t.form->Button4Click();  // no current row: nothing
     },
     0, 0, "    0", "0010000000100000"},
    {"AddAfterResetOverwritesRowOneAndNextShowsTheOldRowTwo",
     [](WindowTest& t) {
       enterRows(t, 3);
       t.form->Button9Click();
       // The boxes still show row 3, so that goes into row 1. Row 2 was never cleared and appears
       // when the next row is shown.
       t.form->Button1Click();
       t.form->Button4Click();
     },
     1, 2, "    2", "0100000001000000"},
    {"DeleteMovesTheLaterRowsDownAndShowsTheNewCurrentRow",
     [](WindowTest& t) {
       enterRows(t, 5);
       for (int k = 1; k <= 3; ++k) t.form->Button5Click();
       // The current row is 2. Old rows 3 to 5 move to 2 to 4, the freed row 5 is cleared, and the
       // index stays 2, which now shows old row 3.
       t.form->Button2Click();
       EXPECT_EQ(patternTable.aRows[1], row({1, 0, 0, 0, 0, 0, 0, 0, 1}));
       EXPECT_EQ(patternTable.aRows[2], row({0, 0, 1, 0, 0, 0, 0, 0, 1}));
       EXPECT_EQ(patternTable.bRows[4], row({0, 0, 0, 0, 1, 0, 0, 0, 1}));
       EXPECT_EQ(patternTable.aRows[5], PatternRow{});
       EXPECT_EQ(patternTable.bRows[5], PatternRow{});
     },
     4, 2, "    2", "0010000000100000"},
    {"DeleteOfTheLastRowShowsTheRowBefore",
     [](WindowTest& t) {
       enterRows(t, 3);
       // No row moves up into place 3, so the index steps back to 2.
       t.form->Button2Click();
       EXPECT_EQ(patternTable.aRows[3], PatternRow{});
     },
     2, 2, "    2", "0100000001000000"},
    {"DeleteOfTheOnlyRowLeavesTheBoxes",
     [](WindowTest& t) {
       enterRows(t, 1);
       // No row is left to show, so the index becomes 0 and the boxes keep the deleted pattern.
       t.form->Button2Click();
       EXPECT_EQ(patternTable.aRows[1], PatternRow{});
     },
     0, 0, "    0", "1000000010000000"},
    {"DeletePastTheRowsInUseDoesNothing",
     [](WindowTest& t) {
       enterRows(t, 2);
       t.form->Button4Click();
       // Row 3 is current with two rows in use, so there is nothing to delete and the index stays.
       t.form->Button2Click();
     },
     2, 3, "    3", "0000000000000000"},
};

TEST_P(TableCommandTest, EndsInItsState) {
  const TableCase& c = GetParam();
  c.steps(*this);
  EXPECT_EQ(patternTable.rowCount, c.rowCount);
  EXPECT_EQ(patternTable.currentIndex, c.currentIndex);
  EXPECT_EQ(edit1.text_, c.edit1);
  EXPECT_EQ(boxText(), c.boxes);
  // Refused commands are silent: none of the cases may open a dialog.
  EXPECT_EQ(dialogs.shown, "");
}

// The case names become part of the test names, so they must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Cases, TableCommandTest, ::testing::ValuesIn(kTableCases),
                         [](const ::testing::TestParamInfo<TableCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ham::test
