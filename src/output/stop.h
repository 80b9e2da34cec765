// The results file channel and the end of the process.
#pragma once

#include <functional>

#include "output/text_file.h"

namespace ham {

// The results file of a training run, "vxr21res.txt" in the working folder.
extern TextFile resultsFile;
inline constexpr const char* kResultsFileName = "vxr21res.txt";

// Thrown by a process-end hook that unwinds instead of ending the process
// (the tests, and the headless runner, which returns from main).
struct ProcessEnded {
  int exitCode;
};

// Replaces what ends the process; the hook gets the exit code and must not
// return (it ends the process or throws). An empty hook restores the default,
// which calls std::exit.
void setProcessEndHook(std::function<void(int)> hook);

// Ends the process: every channel open for writing hands its text to its
// file, the pending log line is emptied, then the hook runs.
[[noreturn]] void endProcess(int exitCode);

// The engine's orderly stop: "PROGRAM DONE" to the log pane and to the
// results file, then endProcess(0). Raises IoError when the results file
// cannot take the line.
[[noreturn]] void stopProgram();

}  // namespace ham
