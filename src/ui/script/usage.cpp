/*
 * Builds the help texts of the two programs as strings and leaves printing them to the caller. The
 * runner's text is put together at each call from fixed prose, the command table and the exit
 * status constants, so a new command or a changed status number appears without an edit here. The
 * desktop text is fixed and sends the reader to the runner's help for the script commands.
 */
#include "ui/script/usage.h"

#include "ui/script/command_table.h"
#include "ui/script/exit_status.h"

namespace ham {

std::string runnerUsageText() {
  std::string text =
      "usage: morv100gRun [SCRIPT]\n"
      "       morv100gRun --version | --help\n"
      "Drives the HAM Pattern Associator's window without a display, in the current\n"
      "folder, from the commands of SCRIPT (or standard input), one a line; blank\n"
      "lines and lines starting with # are skipped.\n"
      "\n"
      "Commands:\n";
  for (const RunnerCommand& command : runnerCommands()) text += "  " + std::string(command.usage) + "\n";
  text += "\nExit status:\n";
  // Zero is written out here, while the other statuses take their numbers from constants. The
  // descriptions are prose and have to be kept in step by hand.
  text += "  0  the script ran to its end or to exit\n";
  text += "  " + std::to_string(kScriptLineStatus) + "  a line that cannot run (the script stops there)\n";
  text += "  " + std::to_string(kGuardExitCode) + "  another copy works in this folder\n";
  text += "  " + std::to_string(kFileFailureStatus) +
          "  a file that could not be saved or loaded, or a pair edit that could not be made\n";
  text += "  " + std::to_string(kAnalysisFailureStatus) + "  an analysis that could not run\n";
  return text;
}

std::string desktopUsageText() {
  return "usage: morv100gDemo [FILE.pairs]\n"
         "       morv100gDemo --script SCRIPT [--pace MS]\n"
         "       morv100gDemo --version | --help\n"
         "The HAM Pattern Associator's window, working in the current folder. FILE.pairs\n"
         "becomes the pairs in use at start. --script plays the runner's SCRIPT in the\n"
         "window, a line at a time (morv100gRun --help lists its commands), waiting\n"
         "MS milliseconds after each line (0 by default) so that it can be watched;\n"
         "the program then ends, when its window is closed, with the status the\n"
         "runner would give for the script.\n";
}

}  // namespace ham
