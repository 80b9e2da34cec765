// The boxes a command shows, each shown only after every file open for
// writing has handed its gathered text to the file system, so that nothing
// the user does while a box is open (reading the results file, ending the
// program from outside) meets a file with text still held back. A failed
// hand-over raises IoError with its code and the box is not shown: the command
// is abandoned like one whose write failed, and its error report names the
// failure.
#pragma once

#include <string>

#include "ui/screen/controls.h"

namespace ham {

// The input box of screen.dialogs; returns its answer.
std::string showInputBox(const Screen& screen, const std::string& title, const std::string& prompt,
                         const std::string& text);

// The plain message box of screen.dialogs.
void showMessageBox(const Screen& screen, const std::string& text);

// A file open or save dialog; as FileDialog::execute.
bool showFileDialog(FileDialog& dialog, const std::string& filter, std::string& fileName);

}  // namespace ham
