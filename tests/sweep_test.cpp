// The sweep's grid, its runs over worker processes and its CSV tables.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "engine/state/saved_engine.h"
#include "output/errors.h"
#include "pattern_set_fixtures.h"
#include "runner_support.h"
#include "test_support.h"
#include "ui/analysis/capacity.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/sweep.h"
#include "ui/processes/workers.h"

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
    grid.header = {"kept"};
    EXPECT_EQ(parseSweepGrid("g.csv", c.text, grid), c.message);
    EXPECT_EQ(grid.header, std::vector<std::string>{"kept"});
  }
}

TEST(SweepGrid, NamedValuesReplaceTheSetupsOwn) {
  SweepGrid grid;
  ASSERT_EQ(parseSweepGrid("g.csv", " Beta , max,OPTION\r\n0.25, 7 ,2\r\n\r\n1e0,0x10,1", grid), "");
  EXPECT_EQ(grid.header, (std::vector<std::string>{"Beta", "max", "OPTION"}));
  ASSERT_EQ(grid.settings.size(), 2u);
  EXPECT_EQ(grid.settings[1].fields, (std::vector<std::string>{"1e0", "0x10", "1"}));
  RunSetup base;
  base.runMode = 3;
  base.maxPresentations = 100;
  base.beta = 0.5;
  base.limit = 0.75;
  base.unity = 20;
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
  return {{3, {}}, {1, {}}, {{bits("110"), bits("1")}, {bits("001"), bits("0")}, {bits("110"), bits("0")}}};
}

class Sweep : public test::EngineTest {
 protected:
  static std::string withoutSeconds(const CsvTable& table) {
    CsvTable copy = table;
    for (auto& row : copy.rows) row.back() = "S";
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
  ASSERT_EQ(parseSweepGrid("g.csv", "max,beta\n20,0.5\n0,0.5\n3,1\n20,2\n", grid), "");
  engine.matW[2] = 5;
  const PairList pairs = analysisPairs(clashSet(), 3, 1);
  const std::string alone = withoutSeconds(sweepCsv(grid, runSweep(base, grid, pairs, 1, nullptr)));
  EXPECT_EQ(withoutSeconds(sweepCsv(grid, runSweep(base, grid, pairs, 3, nullptr))), alone);
  EXPECT_EQ(engine.matW[2], 5);
  // Each row is the quiet run of its setting from the same start; the clash
  // keeps every run to its limit, and MAX Presentations 0 faults.
  const std::vector<SweepResult> results = runSweep(base, grid, pairs, 2, nullptr);
  for (std::size_t i : {0u, 2u, 3u}) {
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
  ASSERT_EQ(parseSweepGrid("g.csv", "limit\n0.5\n0.25\n", grid), "");
  std::vector<SweepResult> results(2);
  results[0].training = {true, 4, 1.0, 0};
  results[0].seconds = 0.0125;
  results[1].fault = "Floating point division by zero";
  EXPECT_EQ(csvText(sweepCsv(grid, results)),
            "limit,converged,presentations,r2,bit_errors,seconds\n"
            "0.5,1,4,1.000000,0,0.012500\n"
            "0.25,Floating point division by zero,,,,\n");
  std::vector<CapacityRow> capacity(1);
  capacity[0].pairs = 12;
  capacity[0].training = {false, 100, 0.25, 3};
  capacity[0].exactShare = 2.0 / 3;
  EXPECT_EQ(csvText(capacityCsv(capacity)), "pairs,converged,presentations,exact_share\n12,0,100,0.666667\n");
  EXPECT_EQ(csvLine({"a,b", "say \"hi\"", "plain"}), "\"a,b\",\"say \"\"hi\"\"\",plain");
}

TEST(WorkerProcesses, ResultsInOrderWhateverFinishesFirst) {
  const auto work = [](std::size_t i) {
    std::this_thread::sleep_for(std::chrono::microseconds((12 - i) * 300));  // the first items finish last
    return std::to_string(i * i) + " from " + std::to_string(test::processId());
  };
  const std::vector<std::string> results = mapInWorkers(12, 3, work, nullptr);
  ASSERT_EQ(results.size(), 12u);
  for (std::size_t i = 0; i < results.size(); ++i) {
    EXPECT_EQ(results[i].substr(0, results[i].find(' ')), std::to_string(i * i));
#ifndef _WIN32
    EXPECT_EQ(results[i].find(" from " + std::to_string(test::processId())), std::string::npos) << "ran in a worker";
#endif
  }
  EXPECT_EQ(mapInWorkers(2, 1, work, nullptr)[1], "1 from " + std::to_string(test::processId()));
}

// Asks to stop after the given number of results.
class StopAfter : public AnalysisProgress {
 public:
  explicit StopAfter(std::int64_t results) : results_(results) {}
  bool proceed(std::int64_t done, std::int64_t) override { return done < results_; }

 private:
  std::int64_t results_;
};

TEST(WorkerProcesses, StopsAndFailures) {
  StopAfter stop(2);
  EXPECT_THROW(mapInWorkers(50, 2, [](std::size_t i) {
                 std::this_thread::sleep_for(std::chrono::milliseconds(2));
                 return std::to_string(i);
               }, &stop),
               AnalysisStopped);
#ifndef _WIN32  // a worker process that ends early; Windows runs the items here
  EXPECT_THROW(mapInWorkers(4, 2, [](std::size_t i) -> std::string {
                 if (i == 3) throw std::runtime_error("lost");
                 return "ok";
               }, nullptr),
               CommandError);
#endif
}

}  // namespace
}  // namespace ham
