// Sweep grids from ranges ("from, to, step") and from the Sweep window's
// table.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "output/errors.h"
#include "ui/analysis/sweep_grid_ranges.h"

namespace ham::test {
namespace {

// Each value carries as many decimals as the longest of from, to and step: an end of 0.65 turns
// 0.1 into "0.10", and the list stops at 0.50 because 0.70 would pass the end. An end that a step
// lands on is included, and a negative step counts down.
TEST(SweepGridRanges, ValuesKeepTheDecimalsWritten) {
  struct Case {
    GridRange range;
    std::vector<std::string> values;
  };
  const Case cases[] = {
      {{"beta", "0.1", "0.7", "0.2"}, {"0.1", "0.3", "0.5", "0.7"}},
      {{"beta", "0.1", "0.65", "0.2"}, {"0.10", "0.30", "0.50"}},
      {{"limit", "1", "2", "0.25"}, {"1.00", "1.25", "1.50", "1.75", "2.00"}},
      {{"max", "300", "100", "-100"}, {"300", "200", "100"}},
      {{"unity", "10", "10", "5"}, {"10"}},
  };
  for (const Case& c : cases) EXPECT_EQ(rangeValues(c.range), c.values) << c.range.from << " " << c.range.step;
}

TEST(SweepGridRanges, RefusesRangesThatCannotBeMade) {
  struct Case {
    std::vector<GridRange> ranges;
    std::string problem;
  };
  const Case cases[] = {
      {{}, "a grid needs at least one column"},
      {{{"beta", "x", "1", "0.1"}}, "beta: from \"x\" is not a number"},
      {{{"beta", "0", "1", "0"}}, "beta: a step of 0 does not lead from 0 to 1"},
      {{{"max", "1", "100000", "1"}}, "max: more than 10000 values"},
      {{{"max", "1", "200", "1"}, {"unity", "1", "100", "1"}}, "more than 10000 settings"},
      {{{"speed", "1", "2", "1"}}, "g.csv:1: column 1: unknown column \"speed\" (known: beta, limit, option, unity, max)"},
      {{{"option", "1", "3", "1"}}, "g.csv:4: column 1 (option): \"3\" is not an OPTION (1 or 2)"},
  };
  for (const Case& c : cases) {
    try {
      gridTextFromRanges("g.csv", c.ranges);
      // Reached only when nothing was thrown.
      ADD_FAILURE() << c.problem;
    } catch (const CommandError& error) {
      EXPECT_EQ(std::string(error.what()), c.problem);
    }
  }
}

TEST(SweepGridRanges, TableTextDropsBlanks) {
  EXPECT_EQ(sweepGridText({"beta", " max "}, {{"0.5", "100"}, {" 0.6 ", "200 "}}),
            "beta,max\n0.5,100\n0.6,200\n");
}

}  // namespace
}  // namespace ham::test
