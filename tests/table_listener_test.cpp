// What the pair table of the desktop window learns from the window model: which
// commands tell it of a change, a click on a row, and the glyphs of a row.
#include <gtest/gtest.h>

#include <vector>

#include "pattern_set_fixtures.h"
#include "ui/pairs/glyphs.h"
#include "ui/pairs/pattern_set.h"
#include "window_fakes.h"

namespace ham::test {
namespace {

// Keeps the changes in the order they arrive, repeats included, so a command that tells twice, or
// tells the wrong kind, fails the comparison.
class RecordingListener : public PatternTableListener {
 public:
  void tableChanged(TableChange change) override { heard.push_back(change); }
  std::vector<TableChange> heard;
};

class TableListenerTest : public WindowTest {
 protected:
  void SetUp() override {
    WindowTest::SetUp();
    form->setTableListener(&listener);
  }
  void TearDown() override {
    bitmapSet.reset();
    WindowTest::TearDown();
  }
  RecordingListener listener;
};

TEST_F(TableListenerTest, EveryCommandThatChangesThePairsOrTheCurrentRowTellsWhich) {
  using enum TableChange;
  struct Step {
    const char* name;
    std::function<void()> command;
    std::vector<TableChange> heard;
  };
  // The steps share one form and run in this order, each on the pairs and the current row that the
  // earlier ones left. The two Adds come first so that Update, Previous and Next have pairs to
  // work on; moving a step can change what it tells.
  const std::vector<Step> steps = {
      {"Add", [&] { form->Button1Click(); }, {Pairs}},
      {"Add again", [&] { form->Button1Click(); }, {Pairs}},
      {"Update", [&] { form->Button3Click(); }, {Pairs}},
      {"Previous", [&] { form->Button5Click(); }, {CurrentRow}},
      {"Next", [&] { form->Button4Click(); }, {CurrentRow}},
      {"row click", [&] { form->rowClick(1); }, {CurrentRow}},
      {"Predict", [&] { form->Button7Click(); }, {CurrentRow}},
      {"Delete", [&] { form->Button2Click(); }, {Pairs}},
      {"Reset", [&] { form->Button9Click(); }, {Pairs}},
      {"a set installed", [&] { installPatternSet(form->screen(), classicSample()); }, {Pairs}},
      {"a bitmap set installed", [&] { installPatternSet(form->screen(), letterSample()); }, {Pairs}},
      {"Save Matrix cancelled", [&] { form->Button10Click(); }, {}},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    // Without this the list would still hold the earlier steps' changes. The cancelled save
    // expects an empty list, so silence is checked too.
    listener.heard.clear();
    step.command();
    EXPECT_EQ(listener.heard, step.heard);
  }
}

TEST_F(TableListenerTest, AClickOnARowShowsItAsNextAndPreviousDo) {
  installPatternSet(form->screen(), classicSample());
  tickOnly({});
  form->rowClick(2);
  EXPECT_EQ(patternTable.currentIndex, 2);
  EXPECT_EQ(edit1.text_, "    2");
  EXPECT_EQ(boxText(), "1111111110000000");
  // Row numbers outside the set must leave both the current row and the number box at 2.
  for (const std::int32_t k : {0, 3, -1}) {
    form->rowClick(k);
    EXPECT_EQ(patternTable.currentIndex, 2);
    EXPECT_EQ(edit1.text_, "    2");
  }
}

TEST(PairGlyphs, OneGlyphABoxInTheOrderTheBoxesStand) {
  const PatternElements a = bits("101000010");
  const PatternElements b = bits("001000011");  // element 3 is carried by the box B8
  EXPECT_EQ(classicGlyphs(PatternSide::A, a), "\u25A0\u25A1\u25A0\u25A1\u25A1\u25A1\u25A1\u25A0");
  // B has elements 3, 8 and 9 set, yet only the last two glyphs are filled. In element order the
  // third would be, so the B side needs a mapping of its own.
  EXPECT_EQ(classicGlyphs(PatternSide::B, b), "\u25A1\u25A1\u25A1\u25A1\u25A1\u25A1\u25A0\u25A0");
}

}  // namespace
}  // namespace ham::test
