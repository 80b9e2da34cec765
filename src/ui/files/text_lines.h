// Splitting the text of the plain files that the pattern-set readers check
// strictly: lines, blank-separated words, plain decimal numbers.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace ham {

// The lines of text, without their ends. A line ends at LF, and a CR just
// before the LF is dropped; text after the last LF is one more line.
std::vector<std::string_view> textLines(std::string_view text);

// The words of a line: the runs of characters other than blanks and tabs.
std::vector<std::string_view> lineWords(std::string_view line);

// Converts a word of decimal digits only (no sign, no blank) of a value up to
// 2^31 - 1. Returns false, leaving value unchanged, for anything else.
bool parseDigits(std::string_view word, std::int32_t& value);

// Converts a plain decimal whole number: an optional "-", then digits, of a
// value in the 32-bit range. Returns false, leaving value unchanged, for
// anything else.
bool parseWholeNumber(std::string_view word, std::int32_t& value);

// A 64-bit FNV-1a hash of text: the same on every run and system, for names
// made from paths.
std::uint64_t textHash(std::string_view text);

// The count with its noun, in the plural unless it is 1: "1 word", "3 words".
std::string counted(std::size_t count, const std::string& noun);

}  // namespace ham
