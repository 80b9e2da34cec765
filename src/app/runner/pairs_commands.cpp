/*
 * Carries out the script's pairs commands on the active pattern set, either printing it or moving
 * it to or from a file. A malformed line returns false, while a file failure is written to stderr
 * and remembered in a file-wide status for pairsExitStatus.
 */
#include "app/runner/pairs_commands.h"

#include <utility>

#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {
namespace {

int exitStatus = 0;

void printPairs(StdoutLog& out) {
  const PatternSet set = activePatternSet();
  out.appendLine("pairs " + sideHeader('A', set.a) + " " + sideHeader('B', set.b) + " rows " +
                 std::to_string(set.pairs.size()));
  for (std::size_t k = 0; k < set.pairs.size(); ++k) {
    // Pairs are stored from 0 but numbered from 1 in the output.
    out.appendLine(std::to_string(k + 1) + " " + patternWord(set.a, set.pairs[k].a) + " " +
                   patternWord(set.b, set.pairs[k].b));
  }
}

}  // namespace

bool isPairsCommand(std::string_view command) {
  return command == "savepairs" || command == "loadpairs" || command == "pairs";
}

bool runPairsCommand(std::string_view command, std::string_view argument, RunnerScreen& screen,
                     std::string& problem) {
  if (command == "pairs") {
    if (!argument.empty()) {
      problem = "unexpected text after \"pairs\"";
      return false;
    }
    printPairs(screen.out);
    return true;
  }
  if (argument.empty()) {
    problem = "\"" + std::string(command) + "\" needs a file name";
    return false;
  }
  // The whole argument is the path, so a file name may contain blanks.
  const std::string path(argument);
  std::string failure;
  if (command == "savepairs") {
    failure = writePatternSetFile(path, activePatternSet());
  } else {
    PatternSet set;
    failure = readPatternSetFile(path, set);
    // The file is read into a local set and installed only after a read without failure, so a file
    // that breaks off halfway leaves the active pairs alone.
    if (failure.empty()) installPatternSet(screen.screen(), std::move(set));
  }
  if (!failure.empty()) {
    writeStderrLine(screen.out, failure);
    exitStatus = kPairsFileFailureStatus;
  }
  return true;
}

int pairsExitStatus() { return exitStatus; }

}  // namespace ham
