// The end of the process, and the engine's orderly stop, which ends the
// results file (results_file.h) with it.
#pragma once

#include <functional>
#include <initializer_list>
#include <string>

#include "output/report_sink.h"
#include "output/results_file.h"

namespace ham {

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

// Replaces what shows the user why the engine stops the program; the hook
// gets the reason lines of the stop joined by line feeds and returns once the
// user has seen them. An empty hook (the default) shows nothing.
void setStopNoticeHook(std::function<void(const std::string& reason)> hook);

// The engine's orderly stop: each line of reason as a whole line of the
// channels to, "PROGRAM DONE" to the log pane and to the results file, the
// reason to the stop notice hook once every file open for writing holds what
// was written to it, then endProcess(0). Raises IoError when the results file
// cannot take a line or a file cannot take its text.
[[noreturn]] void stopProgram(Channels to, std::initializer_list<std::string> reason);

}  // namespace ham
