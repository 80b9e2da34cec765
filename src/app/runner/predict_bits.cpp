/*
 * Turns a string of digits into an A pattern, has the form recall its B pattern and prints that as
 * digits.
 */
#include "app/runner/predict_bits.h"

#include <cstdint>

#include "engine/state/engine_record.h"

namespace ham {

bool isPredictBitsCommand(std::string_view command) { return command == "predictbits"; }

bool runPredictBitsCommand(std::string_view argument, TForm2& form, RunnerScreen& screen, std::string& problem) {
  PatternElements a{};
  std::int32_t length = 0;
  for (const char ch : argument) {
    // Slashes are skipped before the length test and take no element: "1/01" fills a[1] to a[3]
    // with 1, 0, 1 and gives length 3.
    if (ch == '/') continue;
    if ((ch != '0' && ch != '1') || length == kMaxPatternLength) {
      problem = "\"predictbits\" needs up to 128 digits 0 and 1, not \"" + std::string(argument) + "\"";
      return false;
    }
    a[static_cast<std::size_t>(++length)] = ch - '0';
  }
  if (length == 0) {
    problem = "\"predictbits\" needs the A pattern's digits";
    return false;
  }
  PatternElements b{};
  // A false result still returns true here, so the script goes on with its next line.
  if (!form.predictPattern(a, length, b)) return true;
  std::string bits = "recalled ";
  for (std::int32_t i = 1; i <= engine.bLen; ++i) bits += b[static_cast<std::size_t>(i)] > 0 ? '1' : '0';
  screen.out.appendLine(bits);
  return true;
}

}  // namespace ham
