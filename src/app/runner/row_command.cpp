/*
 * Turns the text after "row" into a number and passes it to the form as a row click; text that
 * does not parse causes no click.
 */
#include "app/runner/row_command.h"

#include <cstdint>

#include "ui/files/text_lines.h"

namespace ham {

bool isRowCommand(std::string_view command) { return command == "row"; }

bool runRowCommand(std::string_view argument, TForm2& form, std::string& problem) {
  std::int32_t k = 0;
  if (!parseDigits(argument, k)) {
    problem = "\"row\" needs a row number, not \"" + std::string(argument) + "\"";
    return false;
  }
  form.rowClick(k);
  return true;
}

}  // namespace ham
