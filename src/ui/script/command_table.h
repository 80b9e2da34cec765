// Every command the runner knows, in one table: its word, its usage line and
// its handler. The window's buttons come in under their script words from
// the window's own command table.
#pragma once

#include <span>
#include <string_view>

#include "ui/script/script_line.h"

namespace ham {

struct RunnerCommand {
  std::string_view word;   // the first word of its script lines
  std::string_view usage;  // "noise K [SAMPLES SEED]"
  CommandHandler run;
};

// The whole table, in the order of the runner page's list (docs/runner.md).
std::span<const RunnerCommand> runnerCommands();

// The command the runner knows by word, nullptr for none.
const RunnerCommand* runnerCommand(std::string_view word);

}  // namespace ham
