/*
 * Cuts text into lines and words and converts decimal numbers by hand, so no locale or stray sign
 * slips through. The lines and words are views into the caller's text, which must outlive them.
 */
#include "ui/files/text_lines.h"

#include <algorithm>
#include <limits>

namespace ham {

std::vector<std::string_view> textLines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Only a CR before an LF belongs to the line end; a last line without LF keeps its CR.
    if (end != std::string_view::npos && line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    // "a\n" gives one line and "a\n\nb" gives three, the middle one empty.
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
  }
  return lines;
}

std::vector<std::string_view> lineWords(std::string_view line) {
  constexpr std::string_view kBlanks = " \t";
  std::vector<std::string_view> words;
  std::size_t pos = 0;
  while ((pos = line.find_first_not_of(kBlanks, pos)) != std::string_view::npos) {
    const std::size_t end = std::min(line.find_first_of(kBlanks, pos), line.size());
    words.push_back(line.substr(pos, end - pos));
    pos = end;
  }
  return words;
}

bool parseDigits(std::string_view word, std::int32_t& value) {
  if (word.empty()) return false;
  constexpr std::int64_t kMax = std::numeric_limits<std::int32_t>::max();
  std::int64_t result = 0;
  for (const char ch : word) {
    if (ch < '0' || ch > '9') return false;
    result = result * 10 + (ch - '0');
    // Checked after each digit, so the 64-bit sum cannot overflow however long the word is.
    if (result > kMax) return false;
  }
  value = static_cast<std::int32_t>(result);
  return true;
}

bool parseWholeNumber(std::string_view word, std::int32_t& value) {
  const bool negative = word.starts_with('-');
  if (negative) word.remove_prefix(1);
  // Ten digits always fit the 64-bit sum; leading zeros count towards them.
  if (word.empty() || word.size() > 10) return false;
  std::int64_t result = 0;
  for (const char ch : word) {
    if (ch < '0' || ch > '9') return false;
    result = result * 10 + (ch - '0');
  }
  if (negative) result = -result;
  if (result < std::numeric_limits<std::int32_t>::min() || result > std::numeric_limits<std::int32_t>::max()) return false;
  value = static_cast<std::int32_t>(result);
  return true;
}

std::uint64_t textHash(std::string_view text) {
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : text) {
    // Through unsigned char, so bytes above 127 hash alike whether char is signed or not.
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  return hash;
}

std::string counted(std::size_t count, const std::string& noun) {
  return std::to_string(count) + " " + noun + (count == 1 ? "" : "s");
}

}  // namespace ham
