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

// Presents the pairs until one presentation recalls them all or MAX
// Presentations is reached, writes the final matrix, closes the three files
// and logs "PROGRAM DONE". Raises IoError or FloatError, leaving files open.
void trainingLoop();

}  // namespace ham
