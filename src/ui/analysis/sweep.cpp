#include "ui/analysis/sweep.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "engine/state/saved_engine.h"
#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/pattern_set.h"
#include "ui/processes/workers.h"

namespace ham {
namespace {

// A result as one line of text, the reals in hexadecimal so they come back
// exactly: "ok CONVERGED PRESENTATIONS R2 BIT_ERRORS SECONDS" or "fault TEXT".
std::string resultLine(const SweepResult& result) {
  if (!result.fault.empty()) return "fault " + result.fault;
  char line[160];
  std::snprintf(line, sizeof line, "ok %d %d %a %lld %a", result.training.converged ? 1 : 0,
                static_cast<int>(result.training.presentations), result.training.r2,
                static_cast<long long>(result.training.bitErrors), result.seconds);
  return line;
}

SweepResult parseResultLine(const std::string& line) {
  SweepResult result;
  if (line.rfind("fault ", 0) == 0) {
    result.fault = line.substr(6);
    return result;
  }
  int converged = 0;
  int presentations = 0;
  long long bitErrors = 0;
  if (std::sscanf(line.c_str(), "ok %d %d %la %lld %la", &converged, &presentations, &result.training.r2,
                  &bitErrors, &result.seconds) != 5) {
    throw CommandError("a worker sent a result that cannot be read");
  }
  result.training.converged = converged != 0;
  result.training.presentations = presentations;
  result.training.bitErrors = bitErrors;
  return result;
}

}  // namespace

SweepInput readSweepInput(const std::string& gridPath) {
  SweepInput input;
  std::string text;
  std::string failure = readWholeFile(gridPath, text);
  if (failure.empty()) failure = parseSweepGrid(gridPath, text, input.grid);
  if (!failure.empty()) throw CommandError(failure);
  input.setup = readRunSetup(kSetupFileName);
  input.pairs = analysisPairs(activePatternSet(), input.setup.aLen, input.setup.bLen);
  return input;
}

std::vector<SweepResult> runSweep(const RunSetup& base, const SweepGrid& grid, const PairList& pairs, int workers,
                                  AnalysisProgress* progress) {
  const SavedEngine saved;
  const auto trainSetting = [&](std::size_t index) {
    saved.restore();
    SweepResult result;
    const auto start = std::chrono::steady_clock::now();
    try {
      result.training = quietTraining(settingSetup(base, grid.settings[index]), pairs, nullptr);
    } catch (const CommandError& error) {
      result.fault = error.what();
    }
    result.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    return resultLine(result);
  };
  std::vector<SweepResult> results;
  for (const std::string& line : mapInWorkers(grid.settings.size(), workers, trainSetting, progress)) {
    results.push_back(parseResultLine(line));
  }
  return results;
}

CsvTable sweepCsv(const SweepGrid& grid, const std::vector<SweepResult>& results) {
  CsvTable table{grid.header, {}, {}};
  for (const char* column : {"converged", "presentations", "r2", "bit_errors", "seconds"}) table.header.push_back(column);
  for (std::size_t i = 0; i < results.size(); ++i) {
    const SweepResult& result = results[i];
    std::vector<std::string> row = grid.settings[i].fields;
    if (!result.fault.empty()) {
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
    if (results[i].fault.empty()) presentations.points.emplace_back(i + 1.0, results[i].training.presentations);
  }
  outcome.lines = {presentations};
  return outcome;
}

}  // namespace ham
