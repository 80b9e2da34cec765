// How much a training run can write: its results file, its log (standard
// output for the runner; the desktop program's log pane keeps it in a
// temporary file, within the pane's bound) and the series of its
// presentations (a temporary file). Solve in the desktop program asks before
// a run that may not fit on the disks it writes to.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "ui/setup/form.h"

namespace ham {

// The most bytes the next Solve writes, by the folder they go to.
struct RunBytes {
  std::uint64_t workingFolder = 0;    // results file, and the log when it goes to standard output
  std::uint64_t temporaryFolder = 0;  // the run's series, and the log pane's temporary file
  std::uint64_t total() const { return workingFolder + temporaryFolder; }
};

// Where the log of a run goes: to standard output (counted with the working
// folder), or to a log pane whose temporary file keeps at most paneBound
// bytes.
struct LogDestination {
  bool pane = false;
  std::uint64_t paneBound = 0;
};

// An upper bound of what a run of form's setup over pairs pairs writes,
// reached by no run: every cell and element in its widest text, every
// presentation up to MAX Presentations made, every pair recalled wrong.
// nullopt when form's run mode, MAX Presentations, A Len or B Len is not a
// whole number of 1 or more (Solve then refuses the run itself).
std::optional<RunBytes> runBytesEstimate(const SetupForm& form, std::uint64_t pairs, LogDestination log);

// The runner's line for an estimate: "estimate BYTES", and when the
// temporary folder lies on another disk than the working folder,
// " (working folder BYTES, temporary folder BYTES)" after it; "estimate
// unknown" for none.
std::string estimateLine(const std::optional<RunBytes>& bytes, const std::string& folder);

// The question Solve asks before a run whose estimate exceeds the free space
// of a disk it writes to, naming the disk, the bytes and the space ("This
// run may write up to 1.2 GB of results and log, but only 0.3 GB are free on
// the working folder's disk. Run anyway?"; one sentence per disk short of
// space when the temporary folder is on another disk); nullopt when the run
// fits, when there is no estimate, or when the free space cannot be read.
std::optional<std::string> diskSpaceQuestion(const SetupForm& form, std::uint64_t pairs, LogDestination log,
                                             const std::string& folder);

}  // namespace ham
