#include "ui/script/pairs_handlers.h"

#include <utility>

#include "output/formats.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {
namespace {

// The path of savepairs or loadpairs; false with the problem when none is
// given.
bool pathOf(const ScriptLine& line, std::string& path, std::string& problem) {
  if (line.rest.empty()) {
    problem = quotedText(line.words[0]) + " needs a file name";
    return false;
  }
  path = line.rest;
  return true;
}

void reportFailure(Runner& runner, const std::string& failure) {
  if (failure.empty()) return;
  writeStderrLine(runner.window.out(), failure);
  runner.status.fileFailed();
}

}  // namespace

bool savePairs(const ScriptLine& line, Runner& runner, std::string& problem) {
  std::string path;
  if (!pathOf(line, path, problem)) return false;
  reportFailure(runner, writePatternSetFile(path, activePatternSet()));
  return true;
}

bool loadPairs(const ScriptLine& line, Runner& runner, std::string& problem) {
  std::string path;
  if (!pathOf(line, path, problem)) return false;
  PatternSet set;
  const std::string failure = readPatternSetFile(path, set);
  if (failure.empty()) runner.window.form().installSet("Load Pairs", std::move(set));
  reportFailure(runner, failure);
  return true;
}

bool printPairs(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (!takesNoWords(line, problem)) return false;
  StdoutLog& out = runner.window.out();
  const PatternSet set = activePatternSet();
  out.appendLine("pairs " + sideHeader('A', set.a) + " " + sideHeader('B', set.b) + " rows " +
                 std::to_string(set.pairs.size()));
  for (std::size_t k = 0; k < set.pairs.size(); ++k) {
    out.appendLine(std::to_string(k + 1) + " " + patternWord(set.a, set.pairs[k].a) + " " +
                   patternWord(set.b, set.pairs[k].b));
  }
  return true;
}

}  // namespace ham
