/*
 * Turns script lines into actions on the window, the log settings and the engine's state, and
 * prints what they show. Each handler checks its words before it changes anything, and a line that
 * does not fit comes back as a failure, which stops the script. Trouble in the work itself does
 * not stop it: a matrix file that could not be saved or loaded marks the exit status, and a
 * refused prediction just ends its command. The log bound set by boundLogPane is shared state that
 * printRunEstimate reads, so an earlier "logbound" reaches a later "estimate".
 */
#include "ui/script/window_handlers.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <optional>

#include "engine/files/number_reader.h"
#include "engine/state/engine_record.h"
#include "output/formats.h"
#include "ui/files/text_lines.h"
#include "ui/memory/current_memory.h"
#include "ui/screen/check_boxes.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/setup/form.h"
#include "ui/window/commands.h"
#include "ui/window/log_pane_settings.h"
#include "ui/window/run_size.h"

namespace ham {
namespace {

// Works in two passes, first looking up every caption and then setting the boxes, so an unknown
// caption late in the line leaves the boxes named before it alone. A line without captions changes
// nothing and succeeds.
Status setBoxes(const ScriptLine& line, Runner& runner, bool ticked) {
  std::vector<int> boxes;
  for (std::size_t i = 1; i < line.words.size(); ++i) {
    const int n = boxWithCaption(line.words[i]);
    if (n == 0) {
      return Status::failure("unknown check box \"" + std::string(line.words[i]) + "\"");
    }
    boxes.push_back(n);
  }
  for (const int n : boxes) runner.window.screen().checkBox[n]->setChecked(ticked);
  return {};
}

// The boxes of one side in the order they stand on the window, each ticked
// ('1') or clear ('0').
std::string boxStates(const Screen& screen, PatternSide side) {
  std::string states;
  for (int row = 0; row < kBoxesPerSide; ++row) states += screen.checkBox[boxInRow(side, row)]->checked() ? '1' : '0';
  return states;
}

}  // namespace

Status tickBoxes(const ScriptLine& line, Runner& runner) {
  return setBoxes(line, runner, true);
}

Status untickBoxes(const ScriptLine& line, Runner& runner) {
  return setBoxes(line, runner, false);
}

Status clickButton(const ScriptLine& line, Runner& runner) {
  // The first word must be the script word of a button, since the result of the lookup is
  // dereferenced at once.
  const WindowCommand* button = commandWithScriptWord(line.words[0]);
  std::optional<std::string> dialogAnswer;
  if (button->button == kSaveMatrixButton || button->button == kLoadMatrixButton) {
    // Taking rest instead of words[1] keeps a path with blanks in it whole.
    if (!line.rest.empty()) dialogAnswer = std::string(line.rest);
  } else if (Status words = takesNoWords(line); !words.ok()) {
    return words;
  }
  runner.window.click(*button, dialogAnswer);
  // A matrix file named but not saved or loaded fails the script's status.
  if (dialogAnswer && (button->button == kSaveMatrixButton || button->button == kLoadMatrixButton) &&
      runner.window.form().matrixReport().empty()) {
    // An empty report after the click means that the file work failed, so this test has to follow
    // the click. A cancelled dialog has no answer and leaves the status alone.
    runner.status.fileFailed();
  }
  return {};
}

Status printMemory(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  StdoutLog& out = runner.window.out();
  // An A length of 0 stands for no matrix held, so the record is not asked for.
  if (engine.aLen == 0) {
    out.appendLine("memory none");
    return {};
  }
  const MemoryRecord record = currentMemory();
  const std::string fields = memoryFieldsText(record);
  for (const std::string_view field : textLines(fields)) out.appendLine("memory " + std::string(field));
  if (record.pairs) out.appendLine("memory Pairs: " + std::to_string(record.pairs->pairs.size()));
  if (!record.saved.empty()) out.appendLine("memory Saved: " + record.saved + " by " + record.program);
  return {};
}

Status showWindow(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  const Screen& screen = runner.window.screen();
  const WindowReadout readout = runner.window.readout();
  std::string text = "boxes A=" + boxStates(screen, PatternSide::A) + " B=" + boxStates(screen, PatternSide::B) +
                     " index=[" + readout.index + "] r2=[" + readout.r2 + "] progress=";
  text += intText(readout.progress).view();
  runner.window.out().appendLine(text);
  return {};
}

Status printCurve(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  StdoutLog& out = runner.window.out();
  // The header goes out even when the curve has no rows.
  out.appendLine(kCurveCsvHeader);
  runner.window.curve().forEachRow([&out](const std::string& row) { out.appendLine(row); });
  return {};
}

Status printRunEstimate(const ScriptLine& line, Runner& runner) {
  if (Status words = takesNoWords(line); !words.ok()) return words;
  // Starting from the defaults gives every value a text: those the file lacks, or all of them when
  // it cannot be read, keep the default. The problems found are not reported here.
  SetupForm setup = defaultSetupForm();
  readSetupForm(kSetupFileName, setup);
  const LogPaneSettings& log = logPaneSettings();
  const std::optional<RunBytes> bytes =
      runBytesEstimate(setup, activePatternSet().pairs.size(), {log.pane, log.bound});
  runner.window.out().appendLine(estimateLine(bytes, std::string()));
  return {};
}

Status boundLogPane(const ScriptLine& line, Runner&) {
  std::uint64_t bytes = 0;
  // Any count of words other than two gives an empty view, which the test below turns into the
  // usage failure.
  const std::string_view word = line.words.size() == 2 ? line.words[1] : std::string_view();
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), bytes);
  // The conversion must use up the whole word, so digits followed by a letter are refused; a minus
  // sign or a number too large for 64 bits sets error.
  if (word.empty() || error != std::errc() || end != word.data() + word.size() || bytes < kSmallestLogPaneBound) {
    return Status::failure("logbound needs one whole number of bytes, " + std::to_string(kSmallestLogPaneBound) +
                           " or more");
  }
  logPaneSettings().bound = bytes;
  return {};
}

Status clickRow(const ScriptLine& line, Runner& runner) {
  std::int32_t k = 0;
  // The whole rest is parsed, so a missing number and extra words are both left to parseDigits to
  // refuse. Whether the row is in use is not checked here.
  if (!parseDigits(line.rest, k)) {
    return Status::failure("\"row\" needs a row number, not \"" + std::string(line.rest) + "\"");
  }
  runner.window.chooseRow(k);
  return {};
}

Status stopAfter(const ScriptLine& line, Runner&) {
  std::int32_t n = 0;
  if (line.words.size() != 2 || !parseInteger(line.words[1], n) || n < 1) {
    return Status::failure("stopafter needs one whole number of 1 or more");
  }
  // Only stores the limit; no run is started or stopped by this command.
  engine.stopAfter = n;
  return {};
}

Status predictBits(const ScriptLine& line, Runner& runner) {
  PatternElements a{};
  std::int32_t length = 0;
  if (!parseBitsWord(line.rest, a, length)) {
    // A rest that is empty or holds nothing but "/" has no digits at all and gets the first
    // message; anything else is quoted in the second.
    return Status::failure(line.rest.find_first_not_of('/') == std::string_view::npos
                               ? "\"predictbits\" needs the A pattern's digits"
                               : "\"predictbits\" needs up to 128 digits 0 and 1, not \"" + std::string(line.rest) +
                                     "\"");
  }
  PatternElements b{};
  // A refused prediction still returns success, so the script goes on with its next line.
  if (!runner.window.form().predictPattern(a, length, b)) return {};
  runner.window.showRecall(a, b);
  std::string bits = "recalled ";
  // Elements are counted from 1, so element 0 is left out. Values above 0 print as 1, and both 0
  // and negative values as 0.
  for (std::int32_t i = 1; i <= engine.bLen; ++i) bits += b[static_cast<std::size_t>(i)] > 0 ? '1' : '0';
  runner.window.out().appendLine(bits);
  return {};
}

}  // namespace ham
