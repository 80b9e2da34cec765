/*
 * Reads a script line by line and turns each line into actions on the window model. runScript owns
 * the loop, the line count and the error message; ScriptRunner::runLine picks the action, trying
 * commands that take arguments before those that must stand alone. Button words are looked up
 * through commandWithScriptWord, and the pairs, row, predictbits and analysis commands go to their
 * own functions. Most actions work through the shared screen and form, while stopafter writes to
 * the global engine record.
 */
#include "app/runner/script.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/runner/analysis_commands.h"
#include "app/runner/pairs_commands.h"
#include "app/runner/predict_bits.h"
#include "app/runner/row_command.h"
#include "engine/state/engine_record.h"
#include "engine/files/number_reader.h"
#include "output/formats.h"
#include "ui/window/check_boxes.h"
#include "ui/window/commands.h"

namespace ham {

namespace {

// Includes '\r' so that lines ending in CRLF work: std::getline takes off the '\n' and leaves the
// '\r' behind.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// Returns views into text, so text must outlive them. No word is empty, which lets runLine call
// front() on the first one.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t pos = 0;
  while ((pos = text.find_first_not_of(kBlanks, pos)) != std::string_view::npos) {
    const auto end = text.find_first_of(kBlanks, pos);
    result.push_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end;
  }
  return result;
}

// The boxes of one side in the order they stand on the window, each ticked
// ('1') or clear ('0').
std::string boxStates(const RunnerScreen& screen, PatternSide side) {
  // Goes by window row and lets boxInRow find the box, so the digits follow the layout and not the
  // box numbers.
  std::string states;
  for (int row = 0; row < kBoxesPerSide; ++row) states += screen.box[boxInRow(side, row)].checked() ? '1' : '0';
  return states;
}

void writeShowLine(RunnerScreen& screen) {
  std::string line = "boxes A=" + boxStates(screen, PatternSide::A) + " B=" + boxStates(screen, PatternSide::B) + " index=[" +
                     screen.edit1.text() + "] r2=[" + screen.edit2.text() + "] progress=";
  // The view is appended within the same statement because the text it points into is a temporary
  // that ends with it.
  line += intText(screen.progressBar1.position()).view();
  screen.out.appendLine(line);
}

// The last run's series as CSV, a line each.
void writeCurve(RunnerScreen& screen) {
  const std::string csv = curveCsv(screen.curve);
  // Each line is passed on without its '\n'. For "a\nb\n" start is 0 and then 2, and at 4, the
  // size of the text, the loop ends.
  for (std::size_t start = 0, end; start < csv.size(); start = end + 1) {
    end = csv.find('\n', start);
    screen.out.appendLine(std::string_view(csv).substr(start, end - start));
  }
}

class ScriptRunner {
 public:
  ScriptRunner(RunnerScreen& screen, TForm2& form) : screen_(screen), form_(form) {}

  // Runs one line; returns false with the reason in problem when the line
  // cannot be run.
  bool runLine(std::string_view line, std::string& problem) {
    const std::vector<std::string_view> parts = words(line);
    if (parts.empty() || parts[0].front() == '#') return true;
    const std::string_view command = parts[0];
    // Takes the text after the command from the line itself and not from the words, so blanks
    // inside a file name survive: "save my  file" gives "my  file" with both of them.
    const std::string_view rest = trimmed(line.substr(static_cast<std::size_t>(command.data() - line.data()) + command.size()));
    if (command == "tick" || command == "untick") return setBoxes(parts, command == "tick", problem);
    const WindowCommand* button = commandWithScriptWord(command);
    if (button != nullptr && (button->button == 10 || button->button == 11)) {
      // Save Matrix and Load Matrix: the rest of the line answers the dialog.
      ScriptedFileDialog& dialog = button->button == 10 ? screen_.saveDialog1 : screen_.openDialog1;
      // Has to come before the click, whose handler uses the dialog. Without a file name the
      // answer is nullopt, which is distinct from an empty string.
      dialog.setAnswer(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
      (form_.*button->click)();
      return true;
    }
    if (isPairsCommand(command)) return runPairsCommand(command, rest, screen_, problem);
    if (isRowCommand(command)) return runRowCommand(rest, form_, problem);
    if (isPredictBitsCommand(command)) return runPredictBitsCommand(rest, form_, screen_, problem);
    if (command == "stopafter") return setStopAfter(parts, problem);
    if (isAnalysisCommand(command)) return runAnalysisCommand(parts, screen_, problem);
    // The commands above check their own arguments; those below take none, so extra words are
    // refused here once for all of them. A new command with arguments has to be tested above this
    // point.
    if (parts.size() > 1) {
      problem = "unexpected text after \"" + std::string(command) + "\"";
      return false;
    }
    if (command == "show") {
      writeShowLine(screen_);
      return true;
    }
    if (command == "curve") {
      writeCurve(screen_);
      return true;
    }
    return clickButton(command, problem);
  }

 private:
  // Works in two passes so that the line takes effect as a whole or not at all: if the second
  // caption is unknown, the first box stays as it was. With no captions nothing changes and the
  // line succeeds.
  bool setBoxes(const std::vector<std::string_view>& parts, bool ticked, std::string& problem) {
    std::vector<int> boxes;
    for (std::size_t i = 1; i < parts.size(); ++i) {
      const int n = boxWithCaption(parts[i]);
      if (n == 0) {
        problem = "unknown check box \"" + std::string(parts[i]) + "\"";
        return false;
      }
      boxes.push_back(n);
    }
    for (const int n : boxes) screen_.box[n].setChecked(ticked);
    return true;
  }

  // "stopafter N": the next Solve stops at the end of presentation N (1 or
  // more), as a Stop pressed then would.
  bool setStopAfter(const std::vector<std::string_view>& parts, std::string& problem) {
    std::int32_t n = 0;
    // The word count is tested first, so parts[1] is read only when it exists. A refused line
    // leaves engine.stopAfter unchanged.
    if (parts.size() != 2 || !parseInteger(parts[1], n) || n < 1) {
      problem = "stopafter needs one whole number of 1 or more";
      return false;
    }
    engine.stopAfter = n;
    return true;
  }

  // Reached only for a single word that no earlier test in runLine took; Save and Load Matrix have
  // been dealt with there.
  bool clickButton(std::string_view command, std::string& problem) {
    if (const WindowCommand* button = commandWithScriptWord(command)) {
      (form_.*button->click)();
      return true;
    }
    problem = "unknown command \"" + std::string(command) + "\"";
    return false;
  }

  RunnerScreen& screen_;
  TForm2& form_;
};

}  // namespace

int runScript(std::istream& script, RunnerScreen& screen, TForm2& form) {
  ScriptRunner runner(screen, form);
  std::string line;
  std::string problem;
  // Blank and comment lines are counted too, so the number in the message matches the line in a
  // text editor.
  for (int number = 1; std::getline(script, line); ++number) {
    const bool ran = runner.runLine(line, problem);
    // Sends out what the line printed before its error message, if there is one, is written.
    screen.out.flush();
    if (!ran) {
      writeStderrLine(screen.out, "morv100gRun: line " + std::to_string(number) + ": " + problem);
      return 2;
    }
  }
  return 0;
}

}  // namespace ham
