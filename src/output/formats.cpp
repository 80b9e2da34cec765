#include "output/formats.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstring>

namespace ham {
namespace {

constexpr int kMaxWidth = static_cast<int>(kMaxIntText);
constexpr int kDefaultRealWidth = 23;

// Decimal digits of a non-negative real with the position of its point.
struct DigitString {
  char digits[360];
  int count = 0;
  int intDigits = 0;  // digits before the decimal point
};

// The 18-significant-digit expansion of m >= 0: below 10 the units digit and
// 17 decimals, from 10 on the first 18 significant digits followed by the
// zeros its integer part needs. Both round the exact value, ties to even.
DigitString expand(double m, bool alwaysSignificant) {
  DigitString out;
  char text[400];
  if (m < 10.0 && !alwaysSignificant) {
    const auto res = std::to_chars(text, text + sizeof text, m, std::chars_format::fixed, 17);
    for (const char* p = text; p < res.ptr; ++p) {
      if (*p != '.') out.digits[out.count++] = *p;
    }
    out.intDigits = out.count - 17;
    return out;
  }
  const auto res = std::to_chars(text, text + sizeof text, m, std::chars_format::scientific, 17);
  const char* p = text;
  for (; p < res.ptr && *p != 'e'; ++p) {
    if (*p != '.') out.digits[out.count++] = *p;
  }
  int exponent = 0;
  std::from_chars(p + 1 + (p[1] == '+' ? 1 : 0), res.ptr, exponent);
  out.intDigits = exponent + 1;
  while (out.count < out.intDigits) out.digits[out.count++] = '0';
  return out;
}

// Cuts the digit string after `keep` digits, raising the last kept digit when
// the first cut digit is 5 or more. Returns true when the carry ran out of the
// first digit (the caller then puts a 1 in front).
bool roundAwayFromZero(DigitString& ds, int keep) {
  while (ds.count < keep) ds.digits[ds.count++] = '0';
  const bool up = keep < ds.count && ds.digits[keep] >= '5';
  ds.count = keep;
  if (!up) return false;
  for (int i = keep - 1; i >= 0; --i) {
    if (ds.digits[i] != '9') {
      ++ds.digits[i];
      return false;
    }
    ds.digits[i] = '0';
  }
  return true;
}

// The text of a value that is no finite number. The engine raises its
// floating-point faults before such a value can exist; should one reach a
// format anyway, it gets a word instead of digits that were never expanded.
std::string_view nonFiniteText(double value) {
  if (std::isnan(value)) return "NaN";
  return value < 0 ? "-Inf" : "Inf";
}

// Below this a whole multiple of one half has an exact expansion of at most
// 16 significant digits, so the two-stage rounding keeps it as it is.
constexpr double kExactHalvesBelow = 1e15;

// True for a whole multiple of one half below kExactHalvesBelow: the
// bit-error sums of a run are such values.
bool isSmallHalfStep(double value) {
  const double twice = value * 2;
  return std::fabs(value) < kExactHalvesBelow && twice == std::trunc(twice);
}

// fixedText of a value that isSmallHalfStep: its digits come straight from
// its whole part, the half cut away from zero when no decimal is kept.
NumberText halfStepText(double value, int width, int decimals) {
  const double magnitude = std::fabs(value);
  auto whole = static_cast<std::uint64_t>(magnitude);
  const bool half = magnitude != static_cast<double>(whole);
  if (half && decimals == 0) ++whole;
  char text[48];
  char* end = text;
  if (value < 0) *end++ = '-';
  end = std::to_chars(end, text + sizeof text, whole).ptr;
  if (decimals > 0) {
    *end++ = '.';
    *end++ = half ? '5' : '0';
    std::memset(end, '0', static_cast<std::size_t>(decimals - 1));
    end += decimals - 1;
  }
  return rightAligned(std::string_view(text, static_cast<std::size_t>(end - text)), width);
}

}  // namespace

NumberText rightAligned(std::string_view text, int width) {
  NumberText out;
  const std::size_t pad =
      static_cast<std::size_t>(std::clamp(width, 0, kMaxWidth)) > text.size()
          ? static_cast<std::size_t>(std::clamp(width, 0, kMaxWidth)) - text.size()
          : 0;
  const std::size_t size = std::min(text.size(), sizeof out.buf_ - pad);
  std::memset(out.buf_, ' ', pad);
  std::memcpy(out.buf_ + pad, text.data(), size);
  out.len_ = pad + size;
  return out;
}

char* appendInt(char* out, std::int32_t value, int width) {
  static constexpr char kPairs[] =
      "0001020304050607080910111213141516171819202122232425262728293031323334353637383940414243444546474849"
      "5051525354555657585960616263646566676869707172737475767778798081828384858687888990919293949596979899";
  static constexpr std::size_t kBlanks = 16;  // the usual padding, written in one fixed-size move
  std::uint32_t magnitude = value < 0 ? 0u - static_cast<std::uint32_t>(value) : static_cast<std::uint32_t>(value);
  std::size_t length = value < 0 ? 2 : 1;
  for (std::uint32_t power = 10; magnitude >= power; power *= 10) {
    ++length;
    if (power == 1000000000) break;
  }
  const auto field = static_cast<std::size_t>(std::clamp(width, 0, kMaxWidth));
  const std::size_t pad = field > length ? field - length : 0;
  if (pad <= kBlanks) {  // within the kMaxIntText characters out has room for
    std::memcpy(out, "                ", kBlanks);
  } else {
    std::memset(out, ' ', pad);
  }
  char* const end = out + pad + length;
  char* first = end;
  while (magnitude >= 100) {
    const std::uint32_t pair = (magnitude % 100) * 2;
    magnitude /= 100;
    *--first = kPairs[pair + 1];
    *--first = kPairs[pair];
  }
  if (magnitude >= 10) {
    *--first = kPairs[magnitude * 2 + 1];
    *--first = kPairs[magnitude * 2];
  } else {
    *--first = static_cast<char>('0' + magnitude);
  }
  if (value < 0) *--first = '-';
  return end;
}

void IntFieldTexts::remember(Entry& entry, std::int32_t value) {
  char text[kMaxIntText];
  const auto length = static_cast<std::size_t>(appendInt(text, value, std::clamp(width_, 0, 16)) - text);
  std::memcpy(entry.text, text, sizeof entry.text);
  entry.length = static_cast<std::uint8_t>(length);
  entry.value = value;
}

NumberText intText(std::int32_t value, int width) {
  NumberText out;
  out.len_ = static_cast<std::size_t>(appendInt(out.buf_, value, width) - out.buf_);
  return out;
}

std::string quotedText(std::string_view text) {
  // Put together in place rather than by operator+, in which GCC 12 sees a
  // false overlap.
  std::string quoted;
  quoted.reserve(text.size() + 2);
  quoted += '"';
  quoted += text;
  quoted += '"';
  return quoted;
}

NumberText fixedText(double value, int width, int decimals) {
  if (!std::isfinite(value)) return rightAligned(nonFiniteText(value), width);
  decimals = std::clamp(decimals, 0, 20);
  if (isSmallHalfStep(value)) return halfStepText(value, width, decimals);
  DigitString ds = expand(std::fabs(value), false);
  int intDigits = ds.intDigits;
  const bool carryOut = roundAwayFromZero(ds, intDigits + decimals);
  char text[400];
  std::size_t len = 0;
  if (value < 0) text[len++] = '-';
  if (carryOut) {
    text[len++] = '1';
  }
  int first = 0;  // skip leading zeros of the integer part, keep one digit
  if (!carryOut) {
    while (first < intDigits - 1 && ds.digits[first] == '0') ++first;
  }
  for (int i = first; i < intDigits; ++i) text[len++] = ds.digits[i];
  if (decimals > 0) {
    text[len++] = '.';
    for (int i = intDigits; i < intDigits + decimals; ++i) text[len++] = ds.digits[i];
  }
  return rightAligned(std::string_view(text, len), width);
}

NumberText defaultRealText(double value) {
  if (!std::isfinite(value)) return rightAligned(nonFiniteText(value), kDefaultRealWidth);
  char text[kDefaultRealWidth];
  text[0] = value < 0 ? '-' : ' ';
  const double m = std::fabs(value);
  int exponent = 0;
  char mantissa[15];
  if (m == 0.0) {
    std::memset(mantissa, '0', sizeof mantissa);
  } else {
    DigitString ds = expand(m, true);
    exponent = ds.intDigits - 1;
    if (roundAwayFromZero(ds, 15)) {
      ds.digits[0] = '1';
      ++exponent;
    }
    std::memcpy(mantissa, ds.digits, sizeof mantissa);
  }
  text[1] = mantissa[0];
  text[2] = '.';
  std::memcpy(text + 3, mantissa + 1, 14);
  text[17] = 'E';
  text[18] = exponent < 0 ? '-' : '+';
  int magnitude = std::abs(exponent);
  for (int i = 22; i >= 19; --i) {
    text[i] = static_cast<char>('0' + magnitude % 10);
    magnitude /= 10;
  }
  return rightAligned(std::string_view(text, kDefaultRealWidth), 0);
}

std::string fmtInt5(std::int32_t value) { return intText(value, 5).str(); }

std::string fmtReal(double value, int width, int decimals) {
  return fixedText(value, width, decimals).str();
}

std::string fmtReal9_3(double value) { return fmtReal(value, 9, 3); }

std::string fmtBool(bool value) { return value ? " True  " : " False "; }

void writeInt(TextFile& file, std::int32_t value) { file.writeText(intText(value)); }

void writeInt(TextFile& file, std::int32_t value, int width) {
  file.writeText(intText(value, width));
}

void writeReal(TextFile& file, double value) { file.writeText(defaultRealText(value)); }

void writeReal(TextFile& file, double value, int width, int decimals) {
  file.writeText(fixedText(value, width, decimals));
}

void writeBool(TextFile& file, bool value) {
  file.writeText(value ? std::string_view("TRUE") : std::string_view("FALSE"));
}

void writeBool(TextFile& file, bool value, int width) {
  static constexpr char kBlanks[] = "                                                                ";
  static_assert(sizeof kBlanks - 1 == kMaxIntText);
  const std::string_view word = value ? std::string_view("TRUE") : std::string_view("FALSE");
  const auto field = static_cast<std::size_t>(std::clamp(width, 0, kMaxWidth));
  if (field > word.size()) file.writeText(std::string_view(kBlanks, field - word.size()));
  file.writeText(word);
}

}  // namespace ham
