// The training run: from the pattern and setup files to the trained matrix.
#pragma once

#include <string>

namespace ham {

// Prepares a run: banner, results file created afresh, pattern files opened,
// setup read, weight matrix prepared and, unless the run mode is 1 or MAX
// Presentations is 0, the initial learning. Stops the program (stopProgram)
// when a file is missing or the setup fails its checks; raises IoError or
// FloatError otherwise, leaving its files open.
void startTraining(const std::string& aName, const std::string& bName, const std::string& setupName);

// Presents the pairs until one presentation recalls them all, MAX
// Presentations is reached or a stop is wanted (engine.stopRequested, or
// engine.stopAfter presentations made; that one is used up by the call), and
// a stopped run ends as if MAX had been reached there; then writes the final
// matrix, closes the three files and logs "PROGRAM DONE". Tells
// engine.runObserver, when set, of every presentation and of the end. Raises
// IoError or FloatError, leaving files open.
void trainingLoop();

// Asks a running training loop to stop at the end of the presentation that
// is running (a run not yet started clears the request when it starts).
void requestStop();

}  // namespace ham
