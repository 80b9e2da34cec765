// The desktop program's command line: what it is asked to do, read from its
// arguments before any window exists.
#pragma once

#include <string>
#include <vector>

namespace ham {

struct DesktopOptions {
  enum class Action { Window, Version, Help, Script, Refused };
  Action action = Action::Window;
  std::string pairsFile;   // Window: the pattern-set file to load at start, "" for none
  std::string scriptPath;  // Script: the runner's script to play
  int paceMs = 0;          // Script: the wait after each line, in milliseconds
  std::string problem;     // Refused: what is wrong, a sentence without the usage
};

// The longest wait --pace takes: ten minutes a line.
inline constexpr int kLongestPaceMs = 600000;

// Reads the arguments after the program's name: nothing or FILE.pairs opens
// the window; --version and --help stand alone; --script SCRIPT with an
// optional --pace MS (whole milliseconds, 0 to kLongestPaceMs) before or
// after it plays a script. Anything else comes back Refused with the
// problem: an unknown option, an option without its value, a pace that is
// not such a number, --pace without --script, or words left over.
DesktopOptions readDesktopOptions(const std::vector<std::string>& arguments);

}  // namespace ham
