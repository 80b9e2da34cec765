#include "ui/script/pair_edit_handlers.h"

#include <optional>

#include "ui/files/text_lines.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/screen/command_boundary.h"
#include "ui/setup/form.h"
#include "ui/setup/lengths.h"

namespace ham {
namespace {

bool misfit(const ScriptLine& line, std::string& problem) {
  problem = "usage: " + std::string(line.usage);
  return false;
}

// The pair number K of a line, nullopt when the word is no whole number.
std::optional<std::int32_t> pairNumber(std::string_view word) {
  std::int32_t k = 0;
  if (!parseDigits(word, k)) return std::nullopt;
  return k;
}

// The pair of two pattern words for the active set's shapes; false with the
// reason in problem when they do not fit.
bool pairOf(std::string_view aWord, std::string_view bWord, PatternPair& pair, std::string& problem) {
  problem = parsePairWords(activePatternSet(), aWord, bWord, pair);
  return problem.empty();
}

// Runs edit as the window's edit label; a failed one marks the exit status.
void runEdit(Runner& runner, const std::string& label, const std::function<void()>& edit) {
  if (!runner.window.form().editPairs(label, edit)) runner.status.fileFailed();
}

}  // namespace

bool newSet(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (line.words.size() != 3) return misfit(line, problem);
  PatternSet set;
  problem = parseSideWord('A', line.words[1], set.a);
  if (problem.empty()) problem = parseSideWord('B', line.words[2], set.b);
  if (!problem.empty()) return false;
  runner.window.form().installSet("New Set", std::move(set));
  return true;
}

bool addPairLine(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (line.words.size() != 3) return misfit(line, problem);
  PatternPair pair;
  if (!pairOf(line.words[1], line.words[2], pair, problem)) return false;
  runEdit(runner, "Add", [&] { addPair(runner.window.screen(), pair); });
  return true;
}

bool setPairLine(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (line.words.size() != 4) return misfit(line, problem);
  const std::optional<std::int32_t> k = pairNumber(line.words[1]);
  if (!k) return misfit(line, problem);
  PatternPair pair;
  if (!pairOf(line.words[2], line.words[3], pair, problem)) return false;
  runEdit(runner, "Update", [&] { setPair(runner.window.screen(), *k, pair); });
  return true;
}

bool deletePairLine(const ScriptLine& line, Runner& runner, std::string& problem) {
  const std::optional<std::int32_t> k = line.words.size() == 2 ? pairNumber(line.words[1]) : std::nullopt;
  if (!k) return misfit(line, problem);
  runEdit(runner, "Delete", [&] { deletePair(runner.window.screen(), *k); });
  return true;
}

bool undoPairs(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (!takesNoWords(line, problem)) return false;
  runner.window.form().undoPairs();
  return true;
}

bool redoPairs(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (!takesNoWords(line, problem)) return false;
  runner.window.form().redoPairs();
  return true;
}

bool setupLengths(const ScriptLine& line, Runner& runner, std::string& problem) {
  if (!takesNoWords(line, problem)) return false;
  const bool written = runCommand(runner.window.screen(), [] {
    if (const std::string failure = writeSetupLengths(activePatternSet(), kSetupFileName); !failure.empty()) {
      throw CommandError(failure);
    }
  });
  if (!written) runner.status.fileFailed();
  return true;
}

}  // namespace ham
