/*
 * Checks a noise request, measures recall of the active set's pairs through the trained matrix,
 * and gives the rows as a table and a one-line chart. The steps run in order: request, pairs,
 * transfer option, recalls, so a bad request or a missing matrix ends the run before the engine's
 * option is touched.
 */
#include "ui/analysis/noise.h"

#include "output/errors.h"
#include "ui/analysis/pairs.h"
#include "ui/files/text_lines.h"

namespace ham {

std::string noiseRequestProblem(const NoiseRequest& request) {
  // Zero flips is a valid request; a sample of zero recalls is not.
  if (request.maxFlips < 0) return "K must be 0 or more, not " + std::to_string(request.maxFlips);
  if (request.samples < 1) return "the sample must hold 1 recall or more, not " + std::to_string(request.samples);
  return "";
}

CsvTable noiseCsv(const std::vector<NoiseRow>& rows) {
  CsvTable table{{"k", "recalls", "exact", "exact_share", "mean_bit_errors"}, {}, {}};
  for (const NoiseRow& row : rows) {
    table.rows.push_back({std::to_string(row.flips), std::to_string(row.recalls), std::to_string(row.exact),
                          csvReal(row.exactShare()), csvReal(row.meanBitErrors)});
  }
  return table;
}

AnalysisOutcome runNoise(const NoiseRequest& request, AnalysisProgress* progress) {
  if (const std::string problem = noiseRequestProblem(request); !problem.empty()) throw CommandError(problem);
  const PairList pairs = trainedPairs();
  // Looks unused but works by its lifetime: it must be a named variable declared before
  // noiseTable, as a temporary would put the old option back before the first recall.
  const TrainedOptionScope option;
  const std::vector<NoiseRow> rows = noiseTable(pairs, request, progress);
  const std::string direction = request.direction == RecallDirection::AToB ? "A to B" : "B to A";
  AnalysisOutcome outcome;
  outcome.table = noiseCsv(rows);
  outcome.chartTitle = "Noise tolerance of " + counted(pairs.size(), "pair") + ", " + direction;
  outcome.xLabel = "flipped elements k";
  outcome.yLabel = "share recalled exactly";
  outcome.yRange = std::make_pair(0.0, 1.0);
  PlotLine exact{direction, {}};
  for (const NoiseRow& row : rows) exact.points.emplace_back(row.flips, row.exactShare());
  outcome.lines = {exact};
  return outcome;
}

}  // namespace ham
