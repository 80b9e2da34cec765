/*
 * Splits a script line into words, looks the first one up in the command table and hands the line
 * to that command's handler. A whole script stops at the first line whose handler returns a
 * failure. The words and the rest are views into the caller's text, so they are good only until
 * the handler returns: runScript reads the next line into the same string.
 */
#include "ui/script/script.h"

#include <string>
#include <string_view>
#include <vector>

#include "ui/script/command_table.h"

namespace ham {
namespace {

// The carriage return counts as a blank, so a script with CR LF line ends reads like one with LF
// alone.
constexpr std::string_view kBlanks = " \t\r";

std::string_view trimmed(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

std::vector<std::string_view> words(std::string_view text) {
  std::vector<std::string_view> result;
  std::size_t pos = 0;
  // When a word runs to the end of text, pos becomes npos; the next search then finds nothing and
  // the loop ends.
  while ((pos = text.find_first_not_of(kBlanks, pos)) != std::string_view::npos) {
    const auto end = text.find_first_of(kBlanks, pos);
    result.push_back(text.substr(pos, end == std::string_view::npos ? std::string_view::npos : end - pos));
    pos = end;
  }
  return result;
}

}  // namespace

Status runScriptLine(std::string_view text, Runner& runner) {
  ScriptLine line;
  line.words = words(text);
  if (line.words.empty() || line.words[0].front() == '#') return {};
  const std::string_view word = line.words[0];
  const RunnerCommand* command = runnerCommand(word);
  if (command == nullptr) {
    return Status::failure(line.words.size() > 1 ? "unexpected text after \"" + std::string(word) + "\""
                                                 : "unknown command \"" + std::string(word) + "\"");
  }
  // The words point into text, so the pointer difference is the command's offset: for "  row 5 "
  // it is 2, the rest is taken from offset 5 and trimmed to "5".
  line.rest = trimmed(text.substr(static_cast<std::size_t>(word.data() - text.data()) + word.size()));
  line.usage = command->usage;
  return command->run(line, runner);
}

std::string scriptLineProblem(std::string_view program, int number, const std::string& problem) {
  return std::string(program) + ": line " + std::to_string(number) + ": " + problem;
}

int runScript(std::istream& script, Runner& runner) {
  std::string text;
  for (int number = 1; std::getline(script, text); ++number) {
    const Status ran = runScriptLine(text, runner);
    runner.window.out().flush();
    if (!ran.ok()) {
      writeStderrLine(runner.window.out(), scriptLineProblem("morv100gRun", number, ran.message()));
      return kScriptLineStatus;
    }
  }
  return 0;
}

}  // namespace ham
