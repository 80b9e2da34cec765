// The runner's script language: one command per line, driving the window
// model as the buttons and boxes of the window would.
#pragma once

#include <istream>

#include "app/runner/screen.h"
#include "ui/window/model.h"

namespace ham {

// Runs every line of script on form. Returns 0 at the end of the script, or 2
// after writing a message naming the line to stderr when a line holds an
// unknown command or caption. The end of the process (Exit, the guard, the
// engine's stop) passes through as ProcessEnded.
int runScript(std::istream& script, RunnerScreen& screen, TForm2& form);

}  // namespace ham
