// What a runner command is given: one script line split into words, and the
// runner it drives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "output/status.h"
#include "ui/script/exit_status.h"
#include "ui/script/script_window.h"

namespace ham {

struct ScriptLine {
  std::vector<std::string_view> words;  // words[0] is the command
  std::string_view rest;                // the text after the command, without blanks around it
  std::string_view usage;               // the command's usage line, from the command table
};

// The window a script drives and the exit status it builds up.
struct Runner {
  ScriptWindow& window;
  ExitStatus& status;
};

// A command's handler: runs line on runner. Returns the line's problem, a
// failure, when the line does not fit the command (the script then stops).
using CommandHandler = Status (*)(const ScriptLine& line, Runner& runner);

// For a command that takes no words after it: the problem
// "unexpected text after \"WORD\"" when line has some.
inline Status takesNoWords(const ScriptLine& line) {
  if (line.words.size() == 1) return {};
  return Status::failure("unexpected text after \"" + std::string(line.words[0]) + "\"");
}

}  // namespace ham
