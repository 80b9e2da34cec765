// The runner's analysis commands: "recallb", "settle", "noise K [SAMPLES
// SEED]", "noiseb K [SAMPLES SEED]", "capacity MAXP STEP DENSITY SEED" and
// "sweep GRID.csv OUT.csv [-j N]". Each prints its table as CSV on stdout
// (sweep writes OUT.csv instead) and changes nothing in the window's engine.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/runner/screen.h"

namespace ham {

// The exit status of a runner in which an analysis failed.
inline constexpr int kAnalysisFailureStatus = 5;

// True when command is one of the analysis commands.
bool isAnalysisCommand(std::string_view command);

// Runs the script line whose words are words (words[0] the command).
// Returns false with the reason in problem when the words do not fit the
// command (the script then stops). An analysis that cannot run (no pairs,
// nothing trained, a bad setup file or grid, a floating-point fault, an OUT
// file that cannot be written) gives the error report on stderr and makes
// the runner's exit status kAnalysisFailureStatus; the script goes on.
bool runAnalysisCommand(const std::vector<std::string_view>& words, RunnerScreen& screen, std::string& problem);

// kAnalysisFailureStatus after a failed analysis, else 0.
int analysisExitStatus();

}  // namespace ham
