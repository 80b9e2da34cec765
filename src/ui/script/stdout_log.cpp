/*
 * Collects output in one fixed buffer that goes to stdout when the next text does not fit or when
 * flush is called.
 */
#include "ui/script/stdout_log.h"

#include <cstdio>
#include <cstring>

namespace ham {
namespace {

constexpr std::size_t kStdoutBufferSize = 1 << 20;

}  // namespace

StdoutLog::StdoutLog() : buffer_(new char[kStdoutBufferSize]) {}

void StdoutLog::appendLine(std::string_view line) {
  // The strict comparison keeps a byte free for the line feed: with 10 bytes left, a line of 9
  // fits here and one of 10 goes through write.
  if (line.size() < kStdoutBufferSize - used_) {  // the usual case: one copy and the line feed
    if (!line.empty()) std::memcpy(buffer_.get() + used_, line.data(), line.size());
    used_ += line.size();
    buffer_[used_++] = '\n';
    return;
  }
  write(line);
  write("\n");
}

void StdoutLog::write(std::string_view text) {
  // Emptying the buffer first keeps the output in order when a text larger than the whole buffer
  // then goes straight to stdout.
  if (text.size() > kStdoutBufferSize - used_) flush();
  if (text.size() > kStdoutBufferSize) {
    std::fwrite(text.data(), 1, text.size(), stdout);
    return;
  }
  std::memcpy(buffer_.get() + used_, text.data(), text.size());
  used_ += text.size();
}

void StdoutLog::flush() {
  if (used_ > 0) std::fwrite(buffer_.get(), 1, used_, stdout);
  used_ = 0;
  std::fflush(stdout);
}

void writeStderrLine(StdoutLog& out, const std::string& text) {
  out.flush();
  std::fwrite(text.data(), 1, text.size(), stderr);
  std::fputc('\n', stderr);
  std::fflush(stderr);
}

}  // namespace ham
