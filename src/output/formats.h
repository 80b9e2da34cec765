// The fixed number and truth-value formats of every report. Widths right-align
// (blanks in front; a longer text is never cut). Reals are rounded in two
// stages: the exact value's 18-significant-digit expansion (17 decimals below
// 10), ties to even, then the decimal cut away from zero on that digit string.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>

#include "output/text_file.h"

namespace ham {

// A number's text in a fixed buffer, so the report paths allocate nothing.
class NumberText {
 public:
  std::string_view view() const { return {buf_, len_}; }
  operator std::string_view() const { return view(); }  // NOLINT: used as text
  std::string str() const { return std::string(view()); }

 private:
  friend NumberText intText(std::int32_t, int);
  friend NumberText fixedText(double, int, int);
  friend NumberText defaultRealText(double);
  friend NumberText rightAligned(std::string_view, int);
  char buf_[400];
  std::size_t len_ = 0;
};

// Widest text appendInt writes: 64 characters of field (longer widths are
// taken as 64) or the 11 characters of -2147483648.
inline constexpr std::size_t kMaxIntText = 64;

// Writes the integer's decimal text right-aligned in width (0: no alignment)
// at out and returns the end of what it wrote; out needs room for
// kMaxIntText characters. Allocates nothing and cannot fail.
char* appendInt(char* out, std::int32_t value, int width);

// The texts of integers right-aligned in one width of at most 16, each made
// once for the values met lately: the reports write few distinct values over
// and over. Not for concurrent use.
class IntFieldTexts {
 public:
  explicit IntFieldTexts(int width) : width_(width) {}

  // Writes what appendInt(out, value, width) writes and returns its end; out
  // needs room for kMaxIntText characters.
  char* append(char* out, std::int32_t value) {
    Entry& entry = entries_[static_cast<std::uint32_t>(value) % kEntries];
    if (entry.length == 0 || entry.value != value) remember(entry, value);
    std::memcpy(out, entry.text, sizeof entry.text);
    return out + entry.length;
  }

 private:
  static constexpr std::size_t kEntries = 256;
  struct Entry {
    std::int32_t value = 0;
    std::uint8_t length = 0;  // 0: no text yet
    char text[16] = {};
  };
  void remember(Entry& entry, std::int32_t value);

  int width_;
  std::array<Entry, kEntries> entries_{};
};

// The integer's decimal text right-aligned in width (0: no alignment).
NumberText intText(std::int32_t value, int width = 0);

// The real in fixed notation with `decimals` decimals, right-aligned in width.
// An infinite value gives "Inf" or "-Inf", a NaN "NaN", right-aligned alike.
NumberText fixedText(double value, int width, int decimals);

// The 23-character default form of a real: sign or blank, 15 mantissa digits
// with the point after the first, "E", exponent sign and four digits. A value
// that is no finite number gives its word as fixedText, right-aligned in 23.
NumberText defaultRealText(double value);

// Text right-aligned in width (at most 64 characters of padding).
NumberText rightAligned(std::string_view text, int width);

// Text between double quotes, as messages show a name or a word they quote.
std::string quotedText(std::string_view text);

// The string conversions for the log pane and the edit fields.
std::string fmtInt5(std::int32_t value);
std::string fmtReal(double value, int width, int decimals);
std::string fmtReal9_3(double value);
std::string fmtBool(bool value);  // " True  " or " False "

// The writes on a text-file channel open for writing; each raises IoError
// like writeText.
void writeInt(TextFile& file, std::int32_t value);
void writeInt(TextFile& file, std::int32_t value, int width);
void writeReal(TextFile& file, double value);
void writeReal(TextFile& file, double value, int width, int decimals);
void writeBool(TextFile& file, bool value);  // "TRUE" or "FALSE"
void writeBool(TextFile& file, bool value, int width);

}  // namespace ham
