#include "engine/files/number_reader.h"

#include <charconv>
#include <cstddef>
#include <system_error>

namespace ham {
namespace {

constexpr int kHighestControl = 32;  // this code and every lower one separate tokens
constexpr long kExponentCap = 100000;  // far past the double range either way

bool isDigit(char ch) { return ch >= '0' && ch <= '9'; }

// The digit's value in base 10 or 16, or -1 when it is no digit there.
int digitValue(char ch, int base) {
  if (isDigit(ch)) return ch - '0';
  if (base == 16 && ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (base == 16 && ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return -1;
}

// Takes an optional sign at pos; true when it was a minus.
bool takeSign(std::string_view token, std::size_t& pos) {
  if (pos >= token.size() || (token[pos] != '+' && token[pos] != '-')) return false;
  return token[pos++] == '-';
}

// Takes the digits at pos; gives how many there were.
std::size_t takeDigits(std::string_view token, std::size_t& pos) {
  const std::size_t start = pos;
  while (pos < token.size() && isDigit(token[pos])) ++pos;
  return pos - start;
}

// The power of ten of the first non-zero digit of a mantissa whose digits are
// intDigits followed by fracDigits, scaled by 10^exponent. Only called for a
// mantissa with a non-zero digit.
long leadingPower(std::string_view intDigits, std::string_view fracDigits, long exponent) {
  const std::size_t intLead = intDigits.find_first_not_of('0');
  if (intLead != std::string_view::npos) {
    return exponent + static_cast<long>(intDigits.size() - intLead) - 1;
  }
  const std::size_t fracLead = fracDigits.find_first_not_of('0');
  return exponent - static_cast<long>(fracLead) - 1;
}

// Reads the token that starts at the next unread character into buffer, at
// most limit characters; the character after it stays unread.
std::size_t takeToken(TextFile& file, char* buffer, std::size_t limit) {
  std::size_t length = 0;
  for (int byte = file.peekByte(); length < limit && byte > kHighestControl; byte = file.peekByte()) {
    buffer[length++] = static_cast<char>(byte);
    file.takeByte();
  }
  return length;
}

// The reading rule shared by integers and reals: 0 at the end of the file,
// otherwise the token of at most Limit characters converted by parse, with
// code 106 left pending when it does not convert.
template <typename Number, std::size_t Limit>
bool readNumber(TextFile& file, Number& value, bool (*parse)(std::string_view, Number&)) {
  if (!skipToToken(file)) {
    value = Number{};
    return true;
  }
  char token[Limit];
  const std::size_t length = takeToken(file, token, Limit);
  if (parse(std::string_view(token, length), value)) return true;
  file.leavePendingCode(kInvalidNumericInput);
  return false;
}

}  // namespace

bool parseInteger(std::string_view token, std::int32_t& value) {
  constexpr std::uint64_t kMagnitudeLimit = std::uint64_t{1} << 31;
  std::size_t pos = 0;
  const bool negative = takeSign(token, pos);
  int base = 10;
  const std::string_view rest = token.substr(pos);
  if (rest.starts_with("0x") || rest.starts_with("0X")) {
    base = 16;
    pos += 2;
  } else if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X')) {
    base = 16;
    pos += 1;
  }
  if (pos == token.size()) return false;
  std::uint64_t magnitude = 0;
  for (; pos < token.size(); ++pos) {
    const int digit = digitValue(token[pos], base);
    if (digit < 0) return false;
    magnitude = magnitude * static_cast<std::uint64_t>(base) + static_cast<std::uint64_t>(digit);
    if (magnitude > kMagnitudeLimit) return false;
  }
  if (magnitude == kMagnitudeLimit && !negative) return false;
  const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
  value = static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
  return true;
}

bool parseReal(std::string_view token, double& value) {
  std::size_t pos = 0;
  const bool negative = takeSign(token, pos);
  const std::size_t unsignedStart = pos;
  const std::string_view intDigits = token.substr(unsignedStart, takeDigits(token, pos));
  std::string_view fracDigits;
  if (pos < token.size() && token[pos] == '.') {
    const std::size_t fracStart = ++pos;
    fracDigits = token.substr(fracStart, takeDigits(token, pos));
  }
  if (intDigits.empty() && fracDigits.empty()) return false;
  long exponent = 0;
  if (pos < token.size() && (token[pos] == 'e' || token[pos] == 'E')) {
    ++pos;
    const bool negativeExponent = takeSign(token, pos);
    const std::size_t expStart = pos;
    if (takeDigits(token, pos) == 0) return false;
    for (std::size_t i = expStart; i < pos && exponent < kExponentCap; ++i) {
      exponent = exponent * 10 + (token[i] - '0');
    }
    if (negativeExponent) exponent = -exponent;
  }
  if (pos != token.size()) return false;

  double magnitude = 0.0;
  const char* end = token.data() + token.size();
  const auto result = std::from_chars(token.data() + unsignedStart, end, magnitude);
  if (result.ec == std::errc::result_out_of_range) {
    if (leadingPower(intDigits, fracDigits, exponent) >= 0) return false;
    magnitude = 0.0;
  } else if (result.ec != std::errc() || result.ptr != end) {
    return false;
  }
  value = negative ? -magnitude : magnitude;
  return true;
}

bool skipToToken(TextFile& file) {
  int byte = file.peekByte();
  while (byte >= 0 && byte <= kHighestControl) {
    file.takeByte();
    byte = file.peekByte();
  }
  return byte >= 0;
}

bool readInteger(TextFile& file, std::int32_t& value) {
  return readNumber<std::int32_t, kIntegerTokenLimit>(file, value, parseInteger);
}

bool readReal(TextFile& file, double& value) {
  return readNumber<double, kRealTokenLimit>(file, value, parseReal);
}

std::int32_t readIntegerOrZero(TextFile& file) {
  std::int32_t value = 0;
  readInteger(file, value);
  file.clearPendingCode();
  return value;
}

void skipLine(TextFile& file) {
  for (int byte = file.peekByte(); byte >= 0; byte = file.peekByte()) {
    file.takeByte();
    if (byte == '\n') return;
  }
}

}  // namespace ham
