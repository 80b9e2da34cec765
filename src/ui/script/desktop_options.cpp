/*
 * Reads the arguments in one pass and returns at the first problem. Rules about combinations wait
 * until after the loop, because the options may come in any order.
 */
#include "ui/script/desktop_options.h"

#include <charconv>

namespace ham {
namespace {

DesktopOptions refused(std::string problem) {
  // Starts from fresh options, so nothing read before the problem reaches the caller.
  DesktopOptions options;
  options.action = DesktopOptions::Action::Refused;
  options.problem = std::move(problem);
  return options;
}

// The milliseconds in text, or -1 when it is not a whole number in range.
int paceFrom(const std::string& text) {
  int value = -1;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The test of end refuses "250ms", and the range test refuses 600001. Zero is a valid pace, so
  // -1 can stand for failure.
  if (error != std::errc() || end != text.data() + text.size() || value < 0 || value > kLongestPaceMs) return -1;
  return value;
}

}  // namespace

DesktopOptions readDesktopOptions(const std::vector<std::string>& arguments) {
  DesktopOptions options;
  // Only a lone --version or --help is met here; beside other words it ends up as an unknown
  // option below.
  if (arguments.size() == 1 && (arguments[0] == "--version" || arguments[0] == "--help")) {
    options.action = arguments[0] == "--version" ? DesktopOptions::Action::Version : DesktopOptions::Action::Help;
    return options;
  }
  bool paced = false;
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& word = arguments[i];
    const bool takesValue = word == "--script" || word == "--pace";
    // Checked before either branch, so that both uses of ++i below stay inside the arguments.
    if (takesValue && i + 1 == arguments.size()) return refused("option \"" + word + "\" needs a value");
    if (word == "--script") {
      // The action itself records that a script was given. The pace needs the separate flag paced,
      // since "--pace 0" leaves paceMs at its default.
      if (options.action == DesktopOptions::Action::Script) return refused("option \"--script\" given twice");
      options.action = DesktopOptions::Action::Script;
      options.scriptPath = arguments[++i];
    } else if (word == "--pace") {
      if (paced) return refused("option \"--pace\" given twice");
      paced = true;
      options.paceMs = paceFrom(arguments[++i]);
      if (options.paceMs < 0) {
        // The ++i above has moved on, so arguments[i] is the refused value, not "--pace".
        return refused("--pace takes whole milliseconds from 0 to " + std::to_string(kLongestPaceMs) + ", not \"" +
                       arguments[i] + "\"");
      }
    } else if (word.starts_with("--")) {
      return refused("unknown option \"" + word + "\"");
    } else if (options.pairsFile.empty()) {
      options.pairsFile = word;
    } else {
      return refused("one pattern-set file at most, not also \"" + word + "\"");
    }
  }
  if (options.action == DesktopOptions::Action::Script && !options.pairsFile.empty()) {
    return refused("a script starts without a pattern-set file, not with \"" + options.pairsFile + "\"");
  }
  if (paced && options.action != DesktopOptions::Action::Script) return refused("--pace goes with --script");
  return options;
}

}  // namespace ham
