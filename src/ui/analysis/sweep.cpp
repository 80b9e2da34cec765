/*
 * Trains the same pairs once for each setting of a grid, spread over workers, and gathers the
 * results as a table and a chart. Results travel as text lines: trainSetting writes one, and
 * runSweep reads it back. A worker program reaches the same trainSetting through sweepWork, which
 * rebuilds the inputs from a work line. Both ways start a setting from a saved engine, so the
 * outcome of one does not leak into the next.
 */
#include "ui/analysis/sweep.h"

#include <chrono>
#include <memory>
#include <utility>

#include "engine/state/saved_engine.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/sweep_lines.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/active_set.h"
#include "ui/processes/worker_pool.h"

namespace ham {
namespace {

// The quiet run of setting, from the engine as saved holds it, as a result
// line.
std::string trainSetting(const SavedEngine& saved, const RunSetup& base, const SweepSetting& setting,
                         const PairList& pairs) {
  // One process may train several settings in turn, so the engine is reset here before each;
  // otherwise a run would start from what the last one left behind.
  saved.restore();
  SweepResult result;
  const auto start = std::chrono::steady_clock::now();
  try {
    result.training = quietTraining(settingSetup(base, setting), pairs, nullptr);
  } catch (const CommandError& error) {
    // A CommandError becomes part of this setting's result, so the other settings still run.
    result.fault = error.what();
  }
  result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  return sweepResultLine(result);
}

}  // namespace

SweepInput readSweepInput(const std::string& gridPath) {
  SweepInput input;
  std::string text;
  Status read = readWholeFile(gridPath, text);
  // Parsed only after a good read, so the first failure is the one raised below.
  if (read.ok()) read = parseSweepGrid(gridPath, text, input.grid);
  if (!read.ok()) throw CommandError(std::move(read));
  input.setup = readRunSetup(kSetupFileName);
  // Uses the lengths of the setup file, not those of the trained matrix: a sweep trains anew and
  // needs no earlier Solve.
  input.pairs = analysisPairs(activePatternSet(), input.setup.aLen, input.setup.bLen);
  return input;
}

std::vector<SweepResult> runSweep(const RunSetup& base, const SweepGrid& grid, const PairList& pairs, int workers,
                                  AnalysisProgress* progress) {
  const SavedEngine saved;
  WorkerTask task;
  // Both lambdas hold references to this function's locals and parameters, so they must not be
  // used after it returns.
  task.work = [&](std::size_t index) { return trainSetting(saved, base, grid.settings[index], pairs); };
  task.option = kSweepWorkerOption;
  task.workLine = [&] { return sweepWorkLine(engine, base, grid, pairs); };
  std::vector<SweepResult> results;
  for (const std::string& line : mapInWorkers(grid.settings.size(), workers, task, progress)) {
    results.push_back(readSweepResultLine(line));
  }
  return results;
}

ItemWork sweepWork(const std::string& workLine) {
  const auto work = std::make_shared<SweepWork>();
  readSweepWorkLine(workLine, engine, *work);
  // Must follow readSweepWorkLine, which puts the received values in the engine; saved any
  // earlier, the copy would hold this process's own starting state. Shared pointers keep work and
  // copy alive in the returned function.
  const auto saved = std::make_shared<const SavedEngine>();
  return [work, saved](std::size_t item) {
    return trainSetting(*saved, work->base, work->settings.at(item), work->pairs);
  };
}

int runSweepWorker() { return runWorkerProgram(sweepWork); }

CsvTable sweepCsv(const SweepGrid& grid, const std::vector<SweepResult>& results) {
  CsvTable table{grid.header, {}, {}};
  for (const char* column : {"converged", "presentations", "r2", "bit_errors", "seconds"}) table.header.push_back(column);
  // Result i belongs to setting i, so results must be in grid order and no more than the settings.
  for (std::size_t i = 0; i < results.size(); ++i) {
    const SweepResult& result = results[i];
    std::vector<std::string> row = grid.settings[i].fields;
    if (!result.fault.empty()) {
      // Four empty fields pad the fault's text to five columns, the width of a normal row.
      row.insert(row.end(), {result.fault, "", "", "", ""});
    } else {
      row.insert(row.end(), {csvFlag(result.training.converged), std::to_string(result.training.presentations),
                             csvReal(result.training.r2), std::to_string(result.training.bitErrors),
                             csvReal(result.seconds)});
    }
    table.rows.push_back(std::move(row));
  }
  return table;
}

std::string sweepRequestProblem(const SweepRequest& request) {
  if (request.gridPath.empty()) return "Choose a grid file";
  if (request.workers < 1) return "a sweep needs 1 worker process or more, not " + std::to_string(request.workers);
  return "";
}

AnalysisOutcome runSweepRequest(const SweepRequest& request, AnalysisProgress* progress) {
  if (const std::string problem = sweepRequestProblem(request); !problem.empty()) throw CommandError(problem);
  const SweepInput input = readSweepInput(request.gridPath);
  const std::vector<SweepResult> results = runSweep(input.setup, input.grid, input.pairs, request.workers, progress);
  AnalysisOutcome outcome;
  outcome.table = sweepCsv(input.grid, results);
  outcome.chartTitle = "Sweep of " + counted(results.size(), "setting");
  outcome.xLabel = "setting (grid row)";
  outcome.yLabel = "presentations";
  PlotLine presentations{"presentations", {}};
  for (std::size_t i = 0; i < results.size(); ++i) {
    // Points are numbered from 1 and keep their grid row: if the second of three settings faults,
    // the points stand at 1 and 3.
    if (results[i].fault.empty()) presentations.points.emplace_back(i + 1.0, results[i].training.presentations);
  }
  outcome.lines = {presentations};
  return outcome;
}

}  // namespace ham
