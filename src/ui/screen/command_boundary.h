// The error boundary of every command of the window: its buttons, and the
// analyses that the desktop program and the runner add to them.
#pragma once

#include <exception>
#include <optional>
#include <string>

#include "output/errors.h"
#include "output/text_file.h"
#include "ui/screen/controls.h"

namespace ham {

// Runs one command. Whether it ends normally or is abandoned, every file then
// holds what was written, and a failure to hand text to a file abandons the
// command too; the first error is shown in the error report, with nothing
// rolled back. Any other exception (out of memory, say) is reported the same
// way, so the program keeps running. The end of the process passes through.
// A command that may change the table tells the table listener of change
// before any error report. Returns true when the command ended normally and
// its files took their text.
template <typename Command>
bool runCommand(const Screen& screen, Command&& command, std::optional<TableChange> change = std::nullopt) {
  std::optional<std::string> failure;
  try {
    command();
  } catch (const std::exception& error) {  // CommandError and everything else
    failure = error.what();
  }
  const int flushCode = TextFile::flushAll();
  if (!failure && flushCode != 0) failure = ioErrorMessage(flushCode);
  if (change) tableChanged(screen, *change);
  if (failure) screen.dialogs->errorReport(applicationTitle(screen.programPath), errorReportText(*failure));
  return !failure;
}

}  // namespace ham
