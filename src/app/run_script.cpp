/*
 * Runs a text script against the window model, one command per line. runScript reads the lines and
 * gives each to a ScriptRunner, which splits it into words and uses the first to choose between
 * setting boxes, calling a click handler of the form, printing the state and handing the line to
 * the pairs commands. A line that cannot run leaves its reason in a string and ends the script.
 * Output gathers in the screen's out log, which is flushed after each line that returns.
 */
#include "app/run_script.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/run_pairs_commands.h"
#include "output/formats.h"

namespace ham {

namespace {

// '\r' counts as a blank because std::getline removes only '\n'; in a script with CRLF line ends
// it would otherwise stick to the last word.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The results are views into text, not copies, so they last only as long as it does; runLine also
// needs this to work out where the command ends.
std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t pos = 0;
  while ((pos = text.find_first_not_of(kBlanks, pos)) != std::string_view::npos) {
    const auto end = text.find_first_of(kBlanks, pos);
    result.push_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    // After the last word end is npos, and a search from npos finds nothing, which ends the loop.
    pos = end;
  }
  return result;
}

// The box number (1..16) that carries caption, or 0 for no such box.
int boxWithCaption(std::string_view caption) {
  for (int n = 1; n <= 16; ++n) {
    if (caption == TForm2::checkBoxCaption(n)) return n;
  }
  return 0;
}

// The boxes with the given captions, each ticked ('1') or clear ('0').
std::string boxStates(const RunnerScreen& screen, char group) {
  std::string states;
  for (char digit = '1'; digit <= '8'; ++digit) {
    // Going by caption puts the digits in caption order 1 to 8, whatever numbers the boxes have.
    // The '\0' is needed because the string_view parameter is built from a plain char pointer.
    const char caption[3] = {group, digit, '\0'};
    states += screen.box[boxWithCaption(caption)].checked() ? '1' : '0';
  }
  return states;
}

void writeShowLine(RunnerScreen& screen) {
  std::string line = "boxes A=" + boxStates(screen, 'A') + " B=" + boxStates(screen, 'B') + " index=[" +
                     screen.edit1.text() + "] r2=[" + screen.edit2.text() + "] progress=";
  line += intText(screen.progressBar1.position()).view();
  screen.out.appendLine(line);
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
    // The command is a view into line, so the pointer difference is its offset. For "  save my
    // file.txt " that is 2, plus 4 for the word, and trimming what follows gives "my file.txt"
    // with its inner blank kept.
    const std::string_view rest = trimmed(line.substr(static_cast<std::size_t>(command.data() - line.data()) + command.size()));
    if (command == "tick" || command == "untick") return setBoxes(parts, command == "tick", problem);
    if (command == "save" || command == "load") {
      ScriptedFileDialog& dialog = command == "save" ? screen_.saveDialog1 : screen_.openDialog1;
      // The answer has to be in the dialog before the click handler runs. A command with no text
      // after it sets nullopt, not an empty path.
      dialog.setAnswer(rest.empty() ? std::nullopt : std::optional<std::string>(rest));
      if (command == "save") {
        form_.Button10Click();
      } else {
        form_.Button11Click();
      }
      return true;
    }
    if (isPairsCommand(command)) return runPairsCommand(command, rest, screen_, problem);
    if (parts.size() > 1) {
      problem = "unexpected text after \"" + std::string(command) + "\"";
      return false;
    }
    if (command == "show") {
      writeShowLine(screen_);
      return true;
    }
    return clickButton(command, problem);
  }

 private:
  // Looks up every caption before changing a box, so a line with one unknown caption changes none
  // of them.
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

  bool clickButton(std::string_view command, std::string& problem) {
    struct Button {
      std::string_view name;
      void (TForm2::*click)();
    };
    // Save and load are not in this table because they need the rest of the line, so runLine
    // handles them first.
    static constexpr Button kButtons[] = {
        {"add", &TForm2::Button1Click},    {"delete", &TForm2::Button2Click}, {"update", &TForm2::Button3Click},
        {"next", &TForm2::Button4Click},   {"previous", &TForm2::Button5Click}, {"solve", &TForm2::Button6Click},
        {"predict", &TForm2::Button7Click}, {"exit", &TForm2::Button8Click},   {"reset", &TForm2::Button9Click},
    };
    for (const Button& button : kButtons) {
      if (command == button.name) {
        (form_.*button.click)();
        return true;
      }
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
  for (int number = 1; std::getline(script, line); ++number) {
    const bool ran = runner.runLine(line, problem);
    // Flushed before the error message is written, so the output of the lines so far comes out
    // ahead of it.
    screen.out.flush();
    if (!ran) {
      writeStderrLine(screen.out, "morv100gRun: line " + std::to_string(number) + ": " + problem);
      return 2;
    }
  }
  return 0;
}

}  // namespace ham
