/*
 * Builds the runner's command table and looks words up in it. buildTable joins the box commands,
 * one row for each window button and the remaining commands, in that order; runnerCommand then
 * searches the result. The rows hold string views, so the texts behind them, including the
 * buttons' script words, must outlive the table.
 */
#include "ui/script/command_table.h"

#include <vector>

#include "ui/script/analysis_handlers.h"
#include "ui/script/pair_edit_handlers.h"
#include "ui/script/pairs_handlers.h"
#include "ui/script/window_handlers.h"
#include "ui/window/commands.h"

namespace ham {
namespace {

// The usage line of a window button: Save Matrix and Load Matrix take the
// path that answers their dialog.
std::string_view buttonUsage(const WindowCommand& button) {
  if (button.button == kSaveMatrixButton) return "save [PATH]";
  if (button.button == kLoadMatrixButton) return "load [PATH]";
  return button.scriptWord;
}

std::vector<RunnerCommand> buildTable() {
  std::vector<RunnerCommand> table{
      {"tick", "tick C...", tickBoxes},
      {"untick", "untick C...", untickBoxes},
  };
  // All buttons share one handler, so a button added to windowCommands() gets its row without an
  // edit here.
  for (const WindowCommand& button : windowCommands())
    table.push_back({button.scriptWord, buttonUsage(button), clickButton});
  const RunnerCommand rest[] = {
      {"show", "show", showWindow},
      {"memory", "memory", printMemory},
      {"savepairs", "savepairs PATH", savePairs},
      {"loadpairs", "loadpairs PATH", loadPairs},
      {"pairs", "pairs", printPairs},
      {"newset", "newset A B", newSet},
      {"addpair", "addpair A-BITS B-BITS", addPairLine},
      {"setpair", "setpair K A-BITS B-BITS", setPairLine},
      {"delpair", "delpair K", deletePairLine},
      {"undo", "undo", undoPairs},
      {"redo", "redo", redoPairs},
      {"setuplengths", "setuplengths", setupLengths},
      {"row", "row K", clickRow},
      {"stopafter", "stopafter N", stopAfter},
      {"curve", "curve", printCurve},
      {"estimate", "estimate", printRunEstimate},
      {"logbound", "logbound BYTES", boundLogPane},
      {"recallb", "recallb", recallAFromBoxes},
      {"settle", "settle", settleBoxes},
      {"noise", "noise K [SAMPLES SEED]", noiseTolerance},
      {"noiseb", "noiseb K [SAMPLES SEED]", noiseTolerance},
      {"capacity", "capacity MAXP STEP DENSITY SEED", capacity},
      {"sweepgrid", "sweepgrid GRID.csv COLUMN=FROM:TO:STEP ...", sweepGrid},
      {"sweep", "sweep GRID.csv OUT.csv [-j N]", sweep},
      {"trace", "trace [BITS] [ROUNDS]", recallTrace},
      {"basins", "basins R [SAMPLES SEED]", basins},
      {"energy", "energy", pairEnergies},
      {"predictbits", "predictbits BITS", predictBits},
  };
  table.insert(table.end(), std::begin(rest), std::end(rest));
  return table;
}

}  // namespace

std::span<const RunnerCommand> runnerCommands() {
  // Built at the first call and not changed afterwards, which keeps the returned span and the
  // pointers from runnerCommand valid. Adding rows later could move the vector's storage and break
  // both.
  static const std::vector<RunnerCommand> table = buildTable();
  return table;
}

const RunnerCommand* runnerCommand(std::string_view word) {
  for (const RunnerCommand& command : runnerCommands()) {
    // Words are compared whole and with their case. The first match wins, so a second row with the
    // same word would never be reached.
    if (command.word == word) return &command;
  }
  return nullptr;
}

}  // namespace ham
