// The single-instance guard: the commands that touch files or the engine ask
// it first, and it ends this copy while another copy of the program runs.
#pragma once

#include <string>

#include "ui/screen/controls.h"

namespace ham {

// The program's file name: the part of path after its last '/' or '\'.
std::string programFileName(const std::string& path);

// True when fewer than two running processes are copies of this program:
// processes with the program's file name (whole name, case-sensitive) run by
// this process's user in this process's working folder, so copies working in
// folders of their own do not meet. When the process list cannot be taken,
// shows "Oops..." followed by the system's text (trailing blanks, control
// characters and full stops removed) and returns true. Raises IoError, showing
// no box, when the files' text cannot be handed over first (dialog_boxes.h).
bool numInstancesValid(const Screen& screen);

// Returns true when the command may go on. With a second copy running it
// shows the input box "Only one instance of this program" and ends the
// process with the screen's guardExitCode (it does not return). Raises
// IoError like numInstancesValid.
bool checkInstanceValid(const Screen& screen);

}  // namespace ham
