// Reading numbers from a text file: the rules every reader of the program
// shares (setup file, pattern files, matrix files).
//
// Before a value every character of code 32 or less is skipped. At the end of
// the file (a Ctrl-Z byte or a failed read counts as the end) the value is 0
// and no error arises. Otherwise the token is the run of characters above
// code 32 that starts there, at most kIntegerTokenLimit characters for an
// integer and kRealTokenLimit for a real; a longer run is cut at the limit and
// its rest starts the next token. A token that does not convert leaves code
// 106 pending on the channel (taken by ioCheck or cleared by the reader).
#pragma once

#include <cstdint>
#include <string_view>

#include "output/text_file.h"

namespace ham {

inline constexpr int kIntegerTokenLimit = 32;
inline constexpr int kRealTokenLimit = 64;
inline constexpr int kInvalidNumericInput = 106;

// The engine's files hold long rows of values (setup file W section, pattern
// files) on several lines of at most this many values.
inline constexpr std::int32_t kValuesPerLine = 16;

// How many lines a row of count values occupies: (count - 1) div 16 + 1, which
// is 1 for an empty row.
inline std::int32_t linesForValues(std::int32_t count) { return (count - 1) / kValuesPerLine + 1; }

// Converts an integer token: an optional sign, then decimal digits or hex
// digits after "$", "x", "X", "0x" or "0X". The signed value must lie in the
// 32-bit range. Returns false, leaving value unchanged, for anything else.
bool parseInteger(std::string_view token, std::int32_t& value);

// Converts a real token: an optional sign, digits, an optional "." with
// digits, an optional exponent ("E" or "e", optional sign, digits); at least
// one digit before the exponent. The result is the correctly rounded double;
// a value too small for a double gives zero. Returns false, leaving value
// unchanged, for anything else and for a value beyond the double range.
bool parseReal(std::string_view token, double& value);

// Skips the characters of code 32 or less before the next token. Returns
// false when the file ends first. Raises IoError 103/104 on a channel not open
// for reading (as every reader here does).
bool skipToToken(TextFile& file);

// Reads an integer. At the end of the file value := 0 and true. A token that
// does not convert leaves value unchanged, sets the channel's pending code to
// 106 and gives false.
bool readInteger(TextFile& file, std::int32_t& value);

// Reads a real; behaves like readInteger (0.0 at the end of the file).
bool readReal(TextFile& file, double& value);

// Reads an integer for the readers that report no conversion errors (pattern
// files, the setup file's weight section): a token that does not convert
// gives 0, and the channel's pending code is cleared, that of a failed read of
// the file too (which counts as the end of the file).
std::int32_t readIntegerOrZero(TextFile& file);

// Consumes the characters up to and including the next LF (so CR LF ends a
// line too); stops at the end of the file.
void skipLine(TextFile& file);

}  // namespace ham
