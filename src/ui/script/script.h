// The script language of both programs: one command per line, driving the
// window model as the buttons and boxes of the window would.
#pragma once

#include <istream>
#include <string>
#include <string_view>

#include "ui/script/script_line.h"

namespace ham {

// Runs one line of a script on runner: a blank line or one whose first word
// starts with '#' does nothing, any other runs the command of the command
// table named by its first word. Returns the line's problem, a failure, when
// the line holds an unknown command or words that do not fit its command.
// The end of the process passes through as ProcessEnded.
Status runScriptLine(std::string_view text, Runner& runner);

// The message for script line number (1 for the first) that cannot run:
// "PROGRAM: line N: PROBLEM".
std::string scriptLineProblem(std::string_view program, int number, const std::string& problem);

// Runs every line of script on runner in turn (runScriptLine), flushing the
// window's output after each. Returns 0 at the end of the script, or
// kScriptLineStatus after writing the line's message (scriptLineProblem) to
// stderr at the first line that cannot run. The end of the process (Exit,
// the guard, the engine's stop) passes through as ProcessEnded.
int runScript(std::istream& script, Runner& runner);

}  // namespace ham
