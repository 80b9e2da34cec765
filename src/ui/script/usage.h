// What `--help` prints: the programs' command lines and, for the runner,
// every command of its table, so that the help never falls behind what the
// runner dispatches on.
#pragma once

#include <string>

namespace ham {

// The runner's usage text: its command lines, every command's usage line
// from the command table in the table's order, and its exit statuses; lines
// end with LF.
std::string runnerUsageText();

// The desktop program's usage text: its command lines and options; lines
// end with LF.
std::string desktopUsageText();

}  // namespace ham
