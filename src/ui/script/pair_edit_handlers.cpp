/*
 * Carries out the script's changes to the pairs. Each handler first checks its words and returns
 * the problem if they do not fit; only then does it call the window's form, which makes the
 * change. setupLengths instead writes a file, inside runCommand. A failure at that second stage
 * marks the exit status and lets the script go on.
 */
#include "ui/script/pair_edit_handlers.h"

#include <optional>
#include <utility>

#include "ui/files/text_lines.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/screen/command_boundary.h"
#include "ui/setup/form.h"
#include "ui/setup/lengths.h"

namespace ham {
namespace {

Status misfit(const ScriptLine& line) { return Status::failure("usage: " + std::string(line.usage)); }

// The pair number K of a line, nullopt when the word is no whole number.
std::optional<std::int32_t> pairNumber(std::string_view word) {
  std::int32_t k = 0;
  if (!parseDigits(word, k)) return std::nullopt;
  return k;
}

// The pair of two pattern words for the active set's shapes; the reason
// when they do not fit.
Status pairOf(std::string_view aWord, std::string_view bWord, PatternPair& pair) {
  // The shapes come from the set active at this moment, so the same words can fit before a
  // "newset" and be refused after it.
  return parsePairWords(activePatternSet(), aWord, bWord, pair);
}

// Runs edit as the window's edit label; a failed one marks the exit status.
void runEdit(Runner& runner, const std::string& label, const std::function<void()>& edit) {
  if (!runner.window.form().editPairs(label, edit)) runner.status.fileFailed();
}

}  // namespace

Status newSet(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 3) return misfit(line);
  // Filled apart from the active set and handed over only when both sides have been read, so a bad
  // B side leaves the pairs as they were.
  PatternSet set;
  if (Status side = parseSideWord('A', line.words[1], set.a); !side.ok()) return side;
  if (Status side = parseSideWord('B', line.words[2], set.b); !side.ok()) return side;
  runner.window.form().installSet("New Set", std::move(set));
  return {};
}

Status addPairLine(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 3) return misfit(line);
  PatternPair pair;
  // Returns the parser's own reason, not the usage line.
  if (Status words = pairOf(line.words[1], line.words[2], pair); !words.ok()) return words;
  runEdit(runner, "Add", [&] { addPair(runner.window.screen(), pair); });
  return {};
}

Status setPairLine(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 4) return misfit(line);
  const std::optional<std::int32_t> k = pairNumber(line.words[1]);
  if (!k) return misfit(line);
  PatternPair pair;
  if (Status words = pairOf(line.words[2], line.words[3], pair); !words.ok()) return words;
  // K is known only to be a number here. Whether it names a pair is settled inside the edit, so a
  // wrong K is a failed edit and does not stop the script.
  runEdit(runner, "Update", [&] { setPair(runner.window.screen(), *k, pair); });
  return {};
}

Status deletePairLine(const ScriptLine& line, Runner& runner) {
  // The count is tested first, so words[1] is read only when it exists.
  const std::optional<std::int32_t> k = line.words.size() == 2 ? pairNumber(line.words[1]) : std::nullopt;
  if (!k) return misfit(line);
  runEdit(runner, "Delete", [&] { deletePair(runner.window.screen(), *k); });
  return {};
}

Status undoPairs(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  runner.window.form().undoPairs();
  return {};
}

Status redoPairs(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  runner.window.form().redoPairs();
  return {};
}

Status setupLengths(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  const bool written = runCommand(runner.window.screen(), [] {
    if (Status written = writeSetupLengths(activePatternSet(), kSetupFileName); !written.ok()) {
      // The lambda returns nothing, so a failed write has to leave it as an exception for
      // runCommand to report as false.
      throw CommandError(std::move(written));
    }
  });
  if (!written) runner.status.fileFailed();
  return {};
}

}  // namespace ham
