// How much a training run can write: its results file and its log (the
// desktop program's log pane keeps the log in a temporary file). Solve in the
// desktop program asks before a run that may not fit on the disk.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/setup/form.h"

namespace ham {

// The most bytes a run of form's setup over pairs pairs can write to its
// results file and its log, should every pair be recalled wrong at every
// presentation up to MAX Presentations: per pair and presentation the
// weight matrix in the log, and the step's lines in both, as run mode,
// A Len and B Len make them. nullopt when form's run mode, MAX
// Presentations, A Len or B Len is not a whole number of 1 or more (Solve
// then refuses the run itself).
std::optional<std::uint64_t> runBytesEstimate(const SetupForm& form, std::uint64_t pairs);

// The question Solve asks before a run whose estimate exceeds the free space
// of the file system of folder, naming both ("This run may write up to 1.2
// GB of results and log, but only 0.3 GB are free on the working folder's
// disk. Run anyway?"); nullopt when the run fits, when there is no estimate,
// or when the free space cannot be read.
std::optional<std::string> diskSpaceQuestion(const SetupForm& form, std::uint64_t pairs, const std::string& folder);

}  // namespace ham
