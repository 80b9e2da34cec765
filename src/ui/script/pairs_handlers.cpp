/*
 * Saves, loads and prints the active pattern set. A missing file name is returned as the line's
 * problem, while a file that cannot be written or read goes to reportFailure, which writes the
 * message to stderr and marks the exit status; the handler then still returns success.
 */
#include "ui/script/pairs_handlers.h"

#include <utility>

#include "output/formats.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {
namespace {

// The line's problem when it names no file for savepairs or loadpairs.
Status pathGiven(const ScriptLine& line) {
  if (line.rest.empty()) return Status::failure(quotedText(line.words[0]) + " needs a file name");
  return {};
}

void reportFailure(Runner& runner, const Status& failure) {
  // A success passes through silently, so callers can hand over their result untested.
  if (failure.ok()) return;
  writeStderrLine(runner.window.out(), failure.message());
  runner.status.fileFailed();
}

}  // namespace

Status savePairs(const ScriptLine& line, Runner& runner) {
  if (Status given = pathGiven(line); !given.ok()) return given;
  reportFailure(runner, writePatternSetFile(std::string(line.rest), activePatternSet()));
  return {};
}

Status loadPairs(const ScriptLine& line, Runner& runner) {
  if (Status given = pathGiven(line); !given.ok()) return given;
  PatternSet set;
  const Status read = readPatternSetFile(std::string(line.rest), set);
  // The file is read into a local set, which is installed only after a good read; a failed load
  // leaves the active pairs alone.
  if (read.ok()) runner.window.form().installSet("Load Pairs", std::move(set));
  reportFailure(runner, read);
  return {};
}

Status printPairs(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  StdoutLog& out = runner.window.out();
  const PatternSet set = activePatternSet();
  out.appendLine("pairs " + sideHeader('A', set.a) + " " + sideHeader('B', set.b) + " rows " +
                 std::to_string(set.pairs.size()));
  for (std::size_t k = 0; k < set.pairs.size(); ++k) {
    // Pairs are numbered from 1, so index 0 prints as "1".
    out.appendLine(std::to_string(k + 1) + " " + patternWord(set.a, set.pairs[k].a) + " " +
                   patternWord(set.b, set.pairs[k].b));
  }
  return {};
}

}  // namespace ham
