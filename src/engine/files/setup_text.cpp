#include "engine/files/setup_text.h"

#include "engine/files/number_reader.h"
#include "output/errors.h"

namespace ham {
namespace {

constexpr int kHighestBlank = 32;  // this code and every lower one separate values
constexpr char kEndOfFile = 26;    // Ctrl-Z

// A whole text read the way a channel reads its file: byte by byte, up to
// its end or a Ctrl-Z.
class TextBytes {
 public:
  explicit TextBytes(std::string_view text) : text_(text.substr(0, text.find(kEndOfFile))) {}
  int peekByte() const { return pos_ < text_.size() ? static_cast<unsigned char>(text_[pos_]) : -1; }
  void takeByte() {
    if (pos_ < text_.size()) ++pos_;
  }
  std::string_view unread() const { return text_.substr(pos_); }

 private:
  std::string_view text_;
  std::size_t pos_ = 0;
};

// Reads the nine value lines from bytes (a TextBytes or a channel) and stops
// after the ninth value's line or at the end of the file.
template <class Bytes>
SetupText takeApart(Bytes& bytes) {
  SetupText text;
  int line = 1;
  while (text.count < kSetupValueCount) {
    int byte = bytes.peekByte();
    for (; byte >= 0 && byte <= kHighestBlank; byte = bytes.peekByte()) {
      if (byte == '\n') ++line;
      bytes.takeByte();
    }
    if (byte < 0) break;
    std::string& value = text.values[static_cast<std::size_t>(text.count)];
    for (; byte > kHighestBlank; byte = bytes.peekByte()) {
      value.push_back(static_cast<char>(byte));
      bytes.takeByte();
    }
    text.lines[static_cast<std::size_t>(text.count++)] = line;
    for (; byte >= 0 && byte != '\n'; byte = bytes.peekByte()) bytes.takeByte();
    if (byte < 0) break;
    bytes.takeByte();
    ++line;
    ++text.complete;
  }
  return text;
}

template <class Number>
void takeValue(const SetupText& text, int field, Number& value) {
  if (field >= text.count) {
    value = Number{};
  } else if (!convertSetupToken(text.values[static_cast<std::size_t>(field)], value)) {
    throw IoError(kInvalidNumericInput);
  }
  if (field == text.complete && text.readFailure != 0) throw IoError(text.readFailure);
}

}  // namespace

SetupText parseSetupText(std::string_view text) {
  TextBytes bytes(text);
  SetupText parsed = takeApart(bytes);
  parsed.rest = bytes.unread();
  return parsed;
}

SetupText readSetupText(TextFile& file) {
  SetupText parsed = takeApart(file);
  parsed.readFailure = file.pendingCode();
  return parsed;
}

bool convertSetupToken(std::string_view token, std::int32_t& value) {
  return parseInteger(token.substr(0, kIntegerTokenLimit), value);
}

bool convertSetupToken(std::string_view token, double& value) {
  return parseReal(token.substr(0, kRealTokenLimit), value);
}

void takeSetupValue(const SetupText& text, int field, std::int32_t& value) { takeValue(text, field, value); }

void takeSetupValue(const SetupText& text, int field, double& value) { takeValue(text, field, value); }

}  // namespace ham
