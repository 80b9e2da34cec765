// The sweep's grid, its runs over worker processes and its CSV tables.
#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cmath>
#include <limits>
#include <memory>
#include <string>
#include <vector>

#include "engine/state/saved_engine.h"
#include "output/errors.h"
#include "pattern_set_fixtures.h"
#include "runner_support.h"
#include "test_support.h"
#include "ui/analysis/capacity.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/sweep.h"
#include "ui/analysis/sweep_lines.h"
#include "ui/processes/worker_pool.h"
#include "worker_fixtures.h"

namespace ham {
namespace {

using test::bits;

TEST(SweepGrid, ABadGridNamesItsLineAndColumn) {
  const struct {
    const char* text;
    const char* message;
  } cases[] = {
      {"", "g.csv:1: the header line is missing"},
      {"\n \n", "g.csv:1: the header line is missing"},
      {"beta,alpha\n", "g.csv:1: column 2: unknown column \"alpha\" (known: beta, limit, option, unity, max)"},
      {"beta,Limit,BETA\n", "g.csv:1: column 3: column \"BETA\" named twice"},
      {"beta,limit\n0.5,0.5\n\n1,x\n", "g.csv:4: column 2 (limit): \"x\" is not a number"},
      {"unity,max\r\n10,1.5\r\n", "g.csv:2: column 2 (max): \"1.5\" is not a whole number"},
      {"option\n3\n", "g.csv:2: column 1 (option): \"3\" is not an OPTION (1 or 2)"},
      {"unity\n1001\n", "g.csv:2: column 1 (unity): \"1001\" is not a UNITY (0..1000)"},
      {"beta,limit\n0.5\n", "g.csv:2: 1 fields where the header has 2"},
      {"max\n5,6\n", "g.csv:2: 2 fields where the header has 1"},
  };
  for (const auto& c : cases) {
    SweepGrid grid;
    // The grid begins with a header of its own, so that the check after the call shows that a
    // refused text leaves the caller's grid header as it was.
    grid.header = {"kept"};
    EXPECT_EQ(parseSweepGrid("g.csv", c.text, grid).message(), c.message);
    EXPECT_EQ(grid.header, std::vector<std::string>{"kept"});
  }
}

// The window's table is read as the grid file is, but a fault is named by
// the row and column the user sees, and an empty row or field is one.
TEST(SweepGrid, ABadTableNamesItsRowAndColumn) {
  // Rows count from 1 without a header line. A row of nothing but blanks is reported as a whole, a
  // single blank field by its column. Fields are judged from left to right, so {"x", ""} is
  // reported for the x and not for the empty field after it. A comma inside a field does not split
  // it: "0.5,1" is one bad number.
  const struct {
    std::vector<std::vector<std::string>> rows;
    const char* message;
  } cases[] = {
      {{{"0.5", "100"}, {" ", ""}, {"1", "200"}}, "Grid row 2 is empty: fill it in or delete it"},
      {{{"0.5", "100"}, {"1", " "}}, "Grid row 2, column 2 (max) is empty"},
      {{{"x", ""}}, "Grid row 1, column 1 (beta): \"x\" is not a number"},
      {{{"0.5", "100"}, {"half", "100"}}, "Grid row 2, column 1 (beta): \"half\" is not a number"},
      {{{"0.5,1", "100"}}, "Grid row 1, column 1 (beta): \"0.5,1\" is not a number"},
      {{{"0.5", "1.5"}}, "Grid row 1, column 2 (max): \"1.5\" is not a whole number"},
  };
  for (const auto& c : cases) {
    SweepGrid grid;
    grid.header = {"kept"};
    EXPECT_EQ(readSweepTable({"beta", "max"}, c.rows, grid).message(), c.message);
    EXPECT_EQ(grid.header, std::vector<std::string>{"kept"});
  }
  // A fault in the header is found even when the table has no rows, and it is named by its column
  // alone.
  SweepGrid grid;
  EXPECT_EQ(readSweepTable({"beta", "beta"}, {}, grid).message(), "Grid column 2: column \"beta\" named twice");
}

// A good table is the grid its file holds, however the file lays it out.
TEST(SweepGrid, AGoodTableIsTheGridOfItsFile) {
  SweepGrid table;
  // Blanks around a field are dropped, and numbers may be written in other forms: 1e0 is read as
  // 1.0 and 0x10 as 16.
  ASSERT_EQ(readSweepTable({"Beta", "max"}, {{" 0.25", "7 "}, {"1e0", "0x10"}}, table).message(), "");
  EXPECT_EQ(table.settings[1].beta, 1.0);
  EXPECT_EQ(table.settings[1].maxPresentations, 16);
  SweepGrid file;
  // The same grid laid out differently: blanks around names and values, an empty line and carriage
  // returns make no difference to the comparison.
  ASSERT_EQ(parseSweepGrid("g.csv", "Beta , max\r\n\r\n0.25,7\r\n1e0, 0x10\r\n", file).message(), "");
  EXPECT_TRUE(sameGridFields(table, file));
  // With its last setting gone the file's grid is shorter than the table's, which must count as a
  // difference even though the remaining setting still matches.
  file.settings.pop_back();
  EXPECT_FALSE(sameGridFields(table, file));
  ASSERT_EQ(parseSweepGrid("g.csv", "beta,max\n0.25,7\n1e0,0x10\n", file).message(), "");
  EXPECT_FALSE(sameGridFields(table, file));  // the column named otherwise
}

TEST(SweepGrid, NamedValuesReplaceTheSetupsOwn) {
  SweepGrid grid;
  // The empty line adds no setting and the last line needs no line end, so two settings come out.
  // Header and fields keep their spelling without the blanks, "1e0" staying "1e0", because they
  // are shown again in the result table.
  ASSERT_EQ(parseSweepGrid("g.csv", " Beta , max,OPTION\r\n0.25, 7 ,2\r\n\r\n1e0,0x10,1", grid).message(), "");
  EXPECT_EQ(grid.header, (std::vector<std::string>{"Beta", "max", "OPTION"}));
  ASSERT_EQ(grid.settings.size(), 2u);
  EXPECT_EQ(grid.settings[1].fields, (std::vector<std::string>{"1e0", "0x10", "1"}));
  RunSetup base;
  base.runMode = 3;
  base.maxPresentations = 100;
  base.beta = 0.5;
  base.limit = 0.75;
  base.unity = 20;
  // The grid names beta, max and option, so these three come from its first row. Limit, unity and
  // run mode are not named and must keep the values of the base setup.
  const RunSetup first = settingSetup(base, grid.settings[0]);
  EXPECT_EQ(first.beta, 0.25);
  EXPECT_EQ(first.maxPresentations, 7);
  EXPECT_EQ(first.transferOption, 2);
  EXPECT_EQ(first.limit, 0.75);
  EXPECT_EQ(first.unity, 20);
  EXPECT_EQ(first.runMode, 3);
  EXPECT_EQ(settingSetup(base, grid.settings[1]).maxPresentations, 16);
}

// A 3 x 1 set whose pairs clash (A 110 twice), so that runs go to their limit.
PatternSet clashSet() {
  // The first and last pairs ask for B 1 and B 0 from the same A, so no state of the matrix can
  // recall both.
  return {{3, {}}, {1, {}}, {{bits("110"), bits("1")}, {bits("001"), bits("0")}, {bits("110"), bits("0")}}};
}

// The base setup shared by the sweep tests: its lengths 3 and 1 are those of clashSet, and its 20
// presentations are the limit a run reaches unless the grid names another max.
class Sweep : public test::EngineTest {
 protected:
  // Running times differ from run to run, so the last column, seconds, is overwritten in a copy
  // before tables are compared as text. A row with a fault has an empty last field, which becomes
  // S as well. Each row needs at least one field, since back() on an empty row is undefined.
  static std::string withoutSeconds(const CsvTable& table) {
    CsvTable copy = table;
    // assign(1, 'S') rather than = "S": GCC 12 sees a false overlap in the
    // assignment of a literal.
    for (auto& row : copy.rows) row.back().assign(1, 'S');
    return csvText(copy);
  }
  Sweep() {
    base.runMode = 2;
    base.maxPresentations = 20;
    base.aLen = 3;
    base.bLen = 1;
    base.beta = base.limit = 0.5;
  }
  RunSetup base;
};

TEST_F(Sweep, ResultsComeInTheGridsOrderWhateverTheWorkers) {
  SweepGrid grid;
  ASSERT_EQ(parseSweepGrid("g.csv", "max,beta\n20,0.5\n0,0.5\n3,1\n20,2\n", grid).message(), "");
  // A starting weight other than zero makes the runs depend on the engine's state, so workers that
  // began from a blank engine could give other rows. The check after the sweeps shows that the
  // weight is still 5 in this process.
  engine.matW[2] = 5;
  const PairList pairs = analysisPairs(clashSet(), 3, 1);
  const std::string alone = withoutSeconds(sweepCsv(grid, runSweep(base, grid, pairs, 1, nullptr)));
  EXPECT_EQ(withoutSeconds(sweepCsv(grid, runSweep(base, grid, pairs, 3, nullptr))), alone);
  EXPECT_EQ(engine.matW[2], 5);
  // Each row is the quiet run of its setting from the same start; the clash
  // keeps every run to its limit, and MAX Presentations 0 faults.
  const std::vector<SweepResult> results = runSweep(base, grid, pairs, 2, nullptr);
  // Setting 1 is left out because its max of 0 ends in a fault instead of an outcome; it is
  // checked after the loop. The others are compared one by one, setting 2 stopping at its own max
  // of 3 and the rest at 20.
  for (std::size_t i : {0u, 2u, 3u}) {
    // Lives for one turn of the loop, since training changes the shared engine and the next
    // setting has to begin from the same start.
    const SavedEngine saved;
    const TrainingOutcome outcome = quietTraining(settingSetup(base, grid.settings[i]), pairs, nullptr);
    EXPECT_EQ(outcome.presentations, i == 2 ? 3 : 20);
    EXPECT_FALSE(outcome.converged);
    EXPECT_EQ(results[i].training.presentations, outcome.presentations);
    EXPECT_EQ(results[i].training.r2, outcome.r2);
    EXPECT_EQ(results[i].training.bitErrors, outcome.bitErrors);
  }
  EXPECT_EQ(results[1].fault, "Floating point division by zero");
}

TEST(SweepCsv, WholeTables) {
  SweepGrid grid;
  ASSERT_EQ(parseSweepGrid("g.csv", "limit\n0.5\n0.25\n", grid).message(), "");
  std::vector<SweepResult> results(2);
  results[0].training = {true, 4, 1.0, 0};
  results[0].seconds = 0.0125;
  // A fault takes the place of the converged column and leaves the four after it empty, so the row
  // still has the six fields of the header.
  results[1].fault = "Floating point division by zero";
  EXPECT_EQ(csvText(sweepCsv(grid, results)),
            "limit,converged,presentations,r2,bit_errors,seconds\n"
            "0.5,1,4,1.000000,0,0.012500\n"
            "0.25,Floating point division by zero,,,,\n");
  std::vector<CapacityRow> capacity(1);
  capacity[0].pairs = 12;
  capacity[0].training = {false, 100, 0.25, 3};
  // Real numbers are written with six decimals, so 2/3 is rounded to 0.666667. The r2 and bit
  // errors of the outcome have no column in the capacity table.
  capacity[0].exactShare = 2.0 / 3;
  EXPECT_EQ(csvText(capacityCsv(capacity)), "pairs,converged,presentations,exact_share\n12,0,100,0.666667\n");
  // A field with a comma or a quote is put in quotes, and each quote inside it is doubled; a plain
  // field stays bare.
  EXPECT_EQ(csvLine({"a,b", "say \"hi\"", "plain"}), "\"a,b\",\"say \"\"hi\"\"\",plain");
}

// The results of the sweep's workers, read from their answer lines.
std::vector<SweepResult> answeredResults(const std::string& answers, std::size_t count) {
  std::vector<SweepResult> results(count);
  LineBuffer lines;
  lines.append(answers.data(), answers.size());
  for (std::string line; lines.take(line);) {
    std::size_t item = 0;
    std::string result;
    EXPECT_TRUE(readAnswerLine(line, item, result)) << line;
    // Each answer names its item, so answers may arrive in any order and still land in their own
    // row. at() throws on an item number beyond count, and a setting without an answer keeps a
    // default result.
    results.at(item) = readSweepResultLine(result);
  }
  return results;
}

// Reads text in pieces of at most 1000 bytes, as a pipe may give it.
ReadBytes readerOf(const std::string& text) {
  // The text is captured by value, so the reader does not depend on the caller's string, and
  // mutable lets the position advance between calls. A text of 2500 bytes comes as 1000, 1000, 500
  // and then 0, which marks the end.
  return [text, at = std::size_t{0}](char* bytes, std::size_t size) mutable -> long {
    const std::size_t piece = std::min({size, std::size_t{1000}, text.size() - at});
    text.copy(bytes, piece, at);
    at += piece;
    return static_cast<long>(piece);
  };
}

// A worker started as a program has nothing but its work line: from it, the
// settings' runs give the rows of the runs here, whether the lines come in
// pieces (the text path alone) or through the runner's standard streams.
TEST_F(Sweep, AWorkerStartedAsAProgramGivesTheRowsOfTheRunsHere) {
  SweepGrid grid;
  ASSERT_EQ(parseSweepGrid("g.csv", "max,beta\n20,0.5\n0,0.5\n3,1\n20,2\n", grid).message(), "");
  engine.matW[2] = 5;
  engine.presentationNo = 9;
  const PairList pairs = analysisPairs(clashSet(), 3, 1);
  const std::string alone = withoutSeconds(sweepCsv(grid, runSweep(base, grid, pairs, 1, nullptr)));
  // The work line holds the engine, the base setup, the settings and the pairs; the lines after it
  // ask for single settings by index, here out of order.
  const std::string input = sweepWorkLine(engine, base, grid, pairs) + "\n3\n1\n0\n2\n";
  // Wipes the weight and the presentation number set above, so that the rows can match only if the
  // engine's state is taken from the work line.
  resetEngineState();
  std::string answers;
  LineReader reader(readerOf(input));
  ASSERT_TRUE(serveWorker(
      reader,
      [&](const std::string& text) {
        answers += text;
        return true;
      },
      sweepWork));
  EXPECT_EQ(withoutSeconds(sweepCsv(grid, answeredResults(answers, 4))), alone);
#ifdef HAM_RUNNER_PATH
  test::ChildProgram runner(HAM_RUNNER_PATH, {kSweepWorkerOption}, scratch.path(), "answers.txt", "errors.txt", true);
  ASSERT_TRUE(runner.send(input));
  EXPECT_EQ(runner.wait(), 0);
  EXPECT_EQ(withoutSeconds(sweepCsv(grid, answeredResults(test::readFile(scratch.path() / "answers.txt"), 4))),
            alone);
  test::ChildProgram badLine(HAM_RUNNER_PATH, {kSweepWorkerOption}, scratch.path(), "bad.txt", "errors.txt", true);
  // A work line that cannot be read must end the program with exit code 1 and without any answer
  // on its output, although an item number follows it.
  ASSERT_TRUE(badLine.send("sweep 1 2\n0\n"));
  EXPECT_EQ(badLine.wait(), 1);
  EXPECT_EQ(test::readFile(scratch.path() / "bad.txt"), "");
#endif
}

TEST(SweepLines, EveryValueComesBackExactly) {
  const auto values = std::make_unique<EngineValues>();
  values->vecA[1] = -1;
  // The last valid index is kVectorLength itself, not one below it; the matrices likewise run up
  // to and including kMatrixCells. Filling the last element shows that the line carries the arrays
  // to their end.
  values->vecA[kVectorLength] = std::numeric_limits<std::int32_t>::max();
  values->matW[1] = std::numeric_limits<std::int32_t>::min();
  values->matW[2] = 7;
  values->matW[4] = 1;  // a lone zero between
  values->matW[kMatrixCells] = -3;
  for (int i = 0; i <= kMatrixCells; ++i) values->matDelta[i] = i % 3 - 1;
  values->aLen = 128;
  values->presentationNo = -5;
  values->lastResult = values->matrixLoaded = true;
  // Minus zero compares equal to zero, so its sign has to be checked with signbit further down.
  values->berSum = -0.0;
  values->beta = std::numeric_limits<double>::denorm_min();
  values->limit = std::numeric_limits<double>::infinity();
  values->r2Value = 1.0 / 3;
  values->correctCount = std::numeric_limits<double>::max();
  values->presentationBitErrors = std::numeric_limits<std::int64_t>::min();
  RunSetup base;
  base.runMode = 1;
  base.beta = 0.1;
  base.weights = {0, 0, -2, 0, 5};
  SweepGrid grid;
  // The first setting names beta, option and max but neither limit nor unity, and the second names
  // nothing: a value that is not named must come back as not named, not as zero.
  grid.settings = {{0.25, std::nullopt, 2, std::nullopt, -4, {"ignored"}}, {}};
  PairList pairs(2);
  pairs[0].a[1] = 1;
  pairs[1].b[3] = -9;

  const std::string line = sweepWorkLine(*values, base, grid, pairs);
  // Workers read their input line by line, so a line break inside the work line would cut it in
  // two.
  EXPECT_EQ(line.find('\n'), std::string::npos);
  const auto read = std::make_unique<EngineValues>();
  SweepWork work;
  readSweepWorkLine(line, *read, work);
  // Writing the values that were read must give the same line again, which compares all that the
  // line carries at once. A value missing from the line altogether would go unnoticed here, so
  // some are checked directly below.
  EXPECT_EQ(sweepWorkLine(*read, work.base, SweepGrid{{}, work.settings}, work.pairs), line);
  EXPECT_EQ(read->matW[1], std::numeric_limits<std::int32_t>::min());
  EXPECT_EQ(read->matDelta[kMatrixCells], values->matDelta[kMatrixCells]);
  EXPECT_TRUE(std::signbit(read->berSum));
  EXPECT_EQ(read->beta, std::numeric_limits<double>::denorm_min());
  EXPECT_EQ(work.base.weights, base.weights);
  EXPECT_EQ(work.settings[0].maxPresentations, -4);
  EXPECT_FALSE(work.settings[0].limit);
  EXPECT_FALSE(work.settings[1].beta);
  EXPECT_EQ(work.pairs[1].b[3], -9);

  SweepResult result;
  result.training = {true, std::numeric_limits<std::int32_t>::min(), -std::numeric_limits<double>::quiet_NaN(),
                     std::numeric_limits<std::int64_t>::max()};
  result.seconds = std::numeric_limits<double>::denorm_min();
  const SweepResult back = readSweepResultLine(sweepResultLine(result));
  EXPECT_TRUE(back.fault.empty());
  EXPECT_TRUE(back.training.converged);
  EXPECT_EQ(back.training.presentations, result.training.presentations);
  // A NaN is unequal even to itself, so the bits are compared, which covers its sign too.
  EXPECT_EQ(std::bit_cast<std::uint64_t>(back.training.r2), std::bit_cast<std::uint64_t>(result.training.r2));
  EXPECT_EQ(back.training.bitErrors, result.training.bitErrors);
  EXPECT_EQ(back.seconds, result.seconds);
  EXPECT_EQ(readSweepResultLine(sweepResultLine({"Floating point division by zero", {}, 1.0})).fault,
            "Floating point division by zero");
}

TEST(SweepLines, ALineThatIsNotOneRaises) {
  const auto values = std::make_unique<EngineValues>();
  const std::string line = sweepWorkLine(*values, RunSetup{}, SweepGrid{}, PairList(1));
  // vecA has 129 elements, index 0 to 128, and a run of zeros is written as z and its length.
  ASSERT_EQ(line.substr(0, 11), "sweep z129 ");  // vecA, all zeros
  const std::string rest = line.substr(10);
  SweepWork work;
  // In turn: an empty line, the first word alone, the last field missing, one field too many, a
  // wrong first word, and a run one zero too long. "z1 z128" adds up to 129 zeros but is refused
  // for splitting one run in two. The last two follow 128 zeros with something that is not a whole
  // number.
  for (const std::string& bad : {std::string(), std::string("sweep"), line.substr(0, line.rfind(' ')), line + " 0",
                                 "sweeps" + line.substr(5), "sweep z130" + rest, "sweep z1 z128" + rest,
                                 "sweep z128 x" + rest, "sweep z128 1.0" + rest}) {
    EXPECT_THROW(readSweepWorkLine(bad, *values, work), CommandError) << bad.substr(0, 40);
  }
  // A result needs exactly five values after ok: converged as 0 or 1, presentations, r2, bit
  // errors and seconds. The two real numbers take 16 hex digits each, so one of 15 is refused.
  for (const char* bad : {"", "ok", "ok 1 4 3ff0000000000000 0", "ok 2 4 3ff0000000000000 0 0000000000000000",
                          "ok 1 4 3ff000000000000 0 0000000000000000", "ok 1 4 3ff0000000000000 0 0000000000000000 0",
                          "done 1 4 3ff0000000000000 0 0000000000000000"}) {
    EXPECT_THROW(readSweepResultLine(bad), CommandError) << bad;
  }
}

TEST(WorkerProcesses, ResultsInOrderWhateverFinishesFirst) {
  const std::vector<std::string> results = mapInWorkers(12, 3, test::testTask("squares"), nullptr);
  ASSERT_EQ(results.size(), 12u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i].substr(0, results[i].find(' ')), std::to_string(i * i));
    // A result ends with the id of the process that made it, so equality here would mean the task
    // ran in the test's own process.
    EXPECT_NE(results[i], std::to_string(i * i) + " from " + std::to_string(test::processId())) << "ran in a worker";
  }
  // With a single worker the tasks run in the calling process, as the process id in the result
  // shows.
  EXPECT_EQ(mapInWorkers(2, 1, test::testTask("squares"), nullptr)[1],
            "1 from " + std::to_string(test::processId()));
}

// Asks to stop after the given number of results.
class StopAfter : public AnalysisProgress {
 public:
  explicit StopAfter(std::int64_t results) : results_(results) {}
  // With 2 as the number, calls with 0 or 1 results done let the work go on, and the call with 2
  // ends it.
  bool proceed(std::int64_t done, std::int64_t) override { return done < results_; }

 private:
  std::int64_t results_;
};

TEST(WorkerProcesses, StopsAndFailures) {
  StopAfter stop(2);
  // Fifty slow tasks leave plenty undone when the second result arrives, so the stop comes in the
  // middle of the work and must reach the caller as AnalysisStopped.
  EXPECT_THROW(mapInWorkers(50, 2, test::testTask("slow"), &stop), AnalysisStopped);
  EXPECT_THROW(mapInWorkers(4, 2, test::testTask("lost"), nullptr), CommandError);  // a worker that ends early
}

}  // namespace
}  // namespace ham
