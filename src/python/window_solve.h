// hampa.solve: the window's Solve in a working folder, as the desktop program
// run there would do it on a fresh start with the given pairs in its table.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/state/run_observer.h"
#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace hampa {

struct WindowSolve {
  // Success when the command ended normally; else a failure whose message is
  // the error report's text, or the lines the engine's stop showed ("File
  // morv100gSetup.dat not available"), with the errno and path of the setup
  // file when that cannot be read (ENOENT for a missing one).
  ham::Status outcome;
  std::string status;  // the window's status sentence at the end of the run
  bool converged = false;
  std::int32_t presentations = 0;
  double r2 = 0.0;     // the R2 field's value
  std::vector<ham::PresentationSummary> curve;
  std::int32_t aLen = 0;
  std::int32_t bLen = 0;
  std::vector<std::int32_t> weights;  // aLen x bLen cells as Memory::weights gives them
};

// Starts the engine and the pattern table afresh, makes set the pairs (none:
// the table empty) and runs Solve's command in folder: pattern files, setup
// file, results file, as the window writes them. The run goes on a thread of
// its own whose working folder alone is folder, so the process's working
// folder, and the relative paths of its other threads, never change. The
// single-instance guard sees this process alone. Asks keepGoing on the
// calling thread every 20 ms; false stops the run as Stop does. Holds an
// engine lease throughout; memories' values are kept aside. Raises
// CommandError carrying the errno and the folder when the thread cannot have
// a working folder of its own (the folder then ".") or cannot enter folder.
WindowSolve solveInFolder(const std::string& folder, const std::optional<ham::PatternSet>& set,
                          const std::function<bool()>& keepGoing);

}  // namespace hampa
