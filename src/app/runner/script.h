// The runner's script language: one command per line, driving the window
// model as the buttons and boxes of the window would.
#pragma once

#include <istream>

#include "app/runner/script_line.h"

namespace ham {

// Runs every line of script on runner: blank lines and lines whose first
// word starts with '#' are skipped, every other line runs the command of the
// command table named by its first word. Returns 0 at the end of the script,
// or kScriptLineStatus after writing a message naming the line to stderr
// when a line holds an unknown command or words that do not fit its command.
// The end of the process (Exit, the guard, the engine's stop) passes through
// as ProcessEnded.
int runScript(std::istream& script, Runner& runner);

}  // namespace ham
