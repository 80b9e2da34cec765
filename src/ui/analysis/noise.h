// Noise tolerance of the trained matrix as the window and the runner ask for
// it ("noise" from A to B, "noiseb" from B to A): the request's check, the
// run on the active set's pairs, its table and its chart.
#pragma once

#include <string>
#include <vector>

#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/progress.h"
#include "ui/analysis/outcome.h"

namespace ham {

// What is wrong with request, "" when it can run: K must be 0 or more and
// the sample 1 recall or more.
std::string noiseRequestProblem(const NoiseRequest& request);

// k,recalls,exact,exact_share,mean_bit_errors
CsvTable noiseCsv(const std::vector<NoiseRow>& rows);

// The noise table of the active set's pairs (trainedPairs, noiseTable) as
// noiseCsv, and a chart of the share recalled exactly over k with one line
// named after the direction ("A to B", "B to A"). Raises CommandError with
// noiseRequestProblem's text, or as trainedPairs does; FloatError as the
// kernels do and AnalysisStopped on a stop.
AnalysisOutcome runNoise(const NoiseRequest& request, AnalysisProgress* progress);

}  // namespace ham
