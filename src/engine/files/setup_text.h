// The setup file taken apart into its nine values, as every reader of it
// takes it: the engine's run (readSetup), the quiet runs (readRunSetup) and
// the setup form.
//
// The file is read as the engine's number reader reads it: each value is the
// next run of characters above code 32 (blank lines and blanks are skipped),
// the rest of its line up to and including the LF is ignored, and a Ctrl-Z
// byte ends the file. What follows the ninth value's line is the W section.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/state/setup_values.h"
#include "output/text_file.h"

namespace ham {

struct SetupText {
  std::array<std::string, kSetupValueCount> values;  // each value's whole run of characters
  std::array<int, kSetupValueCount> lines{};         // the line each stands on, from 1
  int count = 0;     // values found before the end of the file
  int complete = 0;  // values whose line ends with an LF before the end of the file
  std::string rest;  // parseSetupText: what follows the ninth value's line, up to the end
  int readFailure = 0;  // readSetupText: the code of a read of the file that failed, 0 when none
};

// Takes apart a file's whole text.
SetupText parseSetupText(std::string_view text);

// Takes apart the setup file open for reading on file, which is left at the
// start of the W section (rest stays empty). A read of the file that fails
// ends the text there; its code goes to readFailure and stays pending on the
// channel.
SetupText readSetupText(TextFile& file);

// Converts a value's run of characters as the number reader does: its first
// kIntegerTokenLimit characters as an integer, its first kRealTokenLimit as
// a real (the rest of the run is skipped with the line). Returns false,
// leaving value unchanged, when they do not convert.
bool convertSetupToken(std::string_view token, std::int32_t& value);
bool convertSetupToken(std::string_view token, double& value);

// Converts value field of text into value as the engine's read of that
// value's line does, and raises what that read raises: past the end of the
// file the value is 0; IoError 106 when the value does not convert (value
// unchanged); then IoError readFailure at the value whose line met the end
// of the text, when a read of the file failed there.
void takeSetupValue(const SetupText& text, int field, std::int32_t& value);
void takeSetupValue(const SetupText& text, int field, double& value);

}  // namespace ham
