// A parameter sweep as the window and the runner ask for it ("sweep"): the
// current pairs trained once for every setting of a grid, each in a quiet
// run, the settings spread over worker processes.
#pragma once

#include <string>
#include <vector>

#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"
#include "engine/files/setup.h"
#include "ui/analysis/outcome.h"
#include "ui/analysis/sweep_result.h"
#include "ui/analysis/sweep_grid.h"
#include "ui/processes/worker_lines.h"

namespace ham {

// What a sweep of a grid file needs: the grid, the setup file's values and the
// active set's pairs as that setup reads them.
struct SweepInput {
  SweepGrid grid;
  RunSetup setup;
  PairList pairs;
};

// Reads the grid file at gridPath (parseSweepGrid), the setup file
// (readRunSetup) and the active set's pairs (analysisPairs). Raises
// CommandError with the first problem: a file that cannot be read, a bad
// grid, a bad setup, pairs that do not fit.
SweepInput readSweepInput(const std::string& gridPath);

// For every setting of grid: pairs trained in a quiet run (quietTraining)
// with base changed by the setting (settingSetup), each run starting from
// `engine` as it stands now, so no run depends on another. The settings go
// to workers processes (mapInWorkers; where they are programs, each started
// with kSweepWorkerOption and given the engine's values, base, the settings
// and pairs in a work line); the results come in the grid's order.
// A run that faults gives its error's text in fault. Leaves `engine` as it
// found it. Asks progress after every setting; raises AnalysisStopped on a
// stop and CommandError when a worker fails.
std::vector<SweepResult> runSweep(const RunSetup& base, const SweepGrid& grid, const PairList& pairs, int workers,
                                  AnalysisProgress* progress);

// The hidden option that starts a program as one of a sweep's workers.
inline constexpr const char* kSweepWorkerOption = "--sweep-worker";

// A sweep worker's work from its work line (sweep_lines.h): stores the
// engine's values in `engine`, and gives for setting i the result line of its
// quiet run from them, as runSweep's own runs do. Raises CommandError when
// the line is not a work line; the work raises std::out_of_range for a
// setting the line does not hold.
ItemWork sweepWork(const std::string& workLine);

// What a program started with kSweepWorkerOption does instead of its own
// work: runs the settings it is given from its work line (runWorkerProgram)
// and returns its exit status, 0 when its input ended.
int runSweepWorker();

// The grid's own columns, then converged,presentations,r2,bit_errors,seconds:
// one row a setting, its fields as the grid has them. A run that faulted has
// the text of its error under converged and the other four fields empty.
CsvTable sweepCsv(const SweepGrid& grid, const std::vector<SweepResult>& results);

// A sweep as asked for: the grid file and how many worker processes share
// its settings.
struct SweepRequest {
  std::string gridPath;
  int workers = 1;
};

// What is wrong with request, "" when it can run: a grid file must be named
// ("Choose a grid file") and at least 1 worker asked for.
std::string sweepRequestProblem(const SweepRequest& request);

// The sweep of the request's grid (readSweepInput, runSweep) as sweepCsv, and
// a chart of the presentations each setting took over its grid row (settings
// whose run faulted have no point). Raises CommandError with
// sweepRequestProblem's text or as readSweepInput and runSweep do;
// AnalysisStopped on a stop.
AnalysisOutcome runSweepRequest(const SweepRequest& request, AnalysisProgress* progress);

}  // namespace ham
