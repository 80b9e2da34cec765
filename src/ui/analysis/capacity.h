// Capacity as the window and the runner ask for it ("capacity"): random sets
// of growing size trained with the setup file's parameters, the request's
// check, its table and its chart.
#pragma once

#include <string>
#include <vector>

#include "engine/analysis/capacity.h"
#include "engine/analysis/progress.h"
#include "ui/analysis/outcome.h"

namespace ham {

// What is wrong with request, "" when it can run: the step must be 1 or
// more and not above the largest number of pairs, the share of ones between
// 0 and 1.
std::string capacityRequestProblem(const CapacityRequest& request);

// pairs,converged,presentations,exact_share
CsvTable capacityCsv(const std::vector<CapacityRow>& rows);

// The capacity table for the setup file's values (readRunSetup, capacityTable)
// as capacityCsv, and a chart over the number of pairs of the share recalled
// exactly and of convergence (1 or 0). Raises CommandError with
// capacityRequestProblem's text or for a setup file that cannot be read;
// FloatError where a run faults and AnalysisStopped on a stop.
AnalysisOutcome runCapacity(const CapacityRequest& request, AnalysisProgress* progress);

}  // namespace ham
