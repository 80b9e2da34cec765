/*
 * Splits a byte stream into lines and runs the worker's side of the exchange on them. LineReader
 * reads pieces into its LineBuffer until a whole line can be taken, and serveItems answers each
 * item line before it reads the next. serveWorker takes one work line first, so the order of lines
 * in the input matters.
 */
#include "ui/processes/worker_lines.h"

#include <charconv>
#include <string_view>

namespace ham {
namespace {

// The whole of text as a number; false when it is anything else.
bool readNumber(std::string_view text, std::size_t& number) {
  // from_chars stops at the first character that is no digit, so "12x" ends early and is refused
  // by the comparison with the end of text.
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
  return error == std::errc() && end == text.data() + text.size() && !text.empty();
}

}  // namespace

bool LineBuffer::take(std::string& line) {
  // The search resumes where the last one ended: after "12" has arrived without a line end, the
  // next call starts at position 2 and does not scan those bytes again.
  const std::size_t end = pending_.find('\n', searched_);
  if (end == std::string::npos) {
    searched_ = pending_.size();
    return false;
  }
  line.assign(pending_, 0, end);
  pending_.erase(0, end + 1);
  // The erase moved the remaining text to the front, and it may already hold another whole line.
  searched_ = 0;
  return true;
}

std::string itemLine(std::size_t item) { return std::to_string(item) + "\n"; }

std::string answerLine(std::size_t item, const std::string& result) {
  return std::to_string(item) + " " + result + "\n";
}

bool readAnswerLine(const std::string& line, std::size_t& item, std::string& result) {
  // Only the first blank separates, so the result may contain blanks: "7 0.5 ok" gives item 7 and
  // "0.5 ok".
  const std::size_t blank = line.find(' ');
  if (blank == std::string::npos || !readNumber(std::string_view(line).substr(0, blank), item)) return false;
  result = line.substr(blank + 1);
  return true;
}

bool LineReader::next(std::string& line) {
  char bytes[4096];
  while (!buffer_.take(line)) {
    const long n = read_(bytes, sizeof bytes);
    if (n <= 0) return false;
    buffer_.append(bytes, static_cast<std::size_t>(n));
  }
  return true;
}

bool serveItems(LineReader& input, const WriteText& write, const ItemWork& work) {
  std::string line;
  while (input.next(line)) {
    std::size_t item = 0;
    if (!readNumber(line, item) || !write(answerLine(item, work(item)))) return false;
  }
  return true;
}

bool serveWorker(LineReader& input, const WriteText& write, const PrepareWork& prepare) {
  std::string workLine;
  return input.next(workLine) && serveItems(input, write, prepare(workLine));
}

}  // namespace ham
