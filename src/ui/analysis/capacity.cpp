/*
 * Checks a capacity request, runs the capacity table on the setup file's values and shapes the
 * rows twice, as CSV and as two chart lines. The request is checked before the setup file is read,
 * so a bad request is reported without touching the file. One list of rows feeds both table and
 * chart, which therefore agree.
 */
#include "ui/analysis/capacity.h"

#include "engine/files/setup.h"
#include "output/errors.h"

namespace ham {

std::string capacityRequestProblem(const CapacityRequest& request) {
  if (request.step < 1) return "the step must be 1 or more, not " + std::to_string(request.step);
  // Runs once the step is known to be 1 or more, so a request that passes also has at least 1
  // pair: step 5 with a largest number of 3 stops here.
  if (request.maxPairs < request.step) {
    return "the step (" + std::to_string(request.step) + ") must not exceed the largest number of pairs (" +
           std::to_string(request.maxPairs) + ")";
  }
  // Written as a negated range so that NaN, which fails both comparisons, is refused too; testing
  // for below 0 or above 1 would let it through.
  if (!(request.density >= 0.0 && request.density <= 1.0)) return "the share of ones must lie between 0 and 1";
  return "";
}

CsvTable capacityCsv(const std::vector<CapacityRow>& rows) {
  CsvTable table{{"pairs", "converged", "presentations", "exact_share"}, {}, {}};
  for (const CapacityRow& row : rows) {
    table.rows.push_back({std::to_string(row.pairs), csvFlag(row.training.converged),
                          std::to_string(row.training.presentations), csvReal(row.exactShare)});
  }
  return table;
}

AnalysisOutcome runCapacity(const CapacityRequest& request, AnalysisProgress* progress) {
  if (const std::string problem = capacityRequestProblem(request); !problem.empty()) throw CommandError(problem);
  const RunSetup setup = readRunSetup(kSetupFileName);
  const std::vector<CapacityRow> rows = capacityTable(setup, request, progress);
  AnalysisOutcome outcome;
  outcome.table = capacityCsv(rows);
  outcome.chartTitle = "Capacity, A Len " + std::to_string(setup.aLen) + " x B Len " + std::to_string(setup.bLen) +
                       ", option " + std::to_string(setup.transferOption);
  outcome.xLabel = "pairs";
  outcome.yLabel = "share";
  outcome.yRange = std::make_pair(0.0, 1.0);
  PlotLine exact{"recalled exactly", {}};
  PlotLine converged{"converged", {}};
  for (const CapacityRow& row : rows) {
    exact.points.emplace_back(row.pairs, row.exactShare);
    converged.points.emplace_back(row.pairs, row.training.converged ? 1.0 : 0.0);
  }
  outcome.lines = {exact, converged};
  return outcome;
}

}  // namespace ham
