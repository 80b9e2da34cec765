// Where a script's own lines go: standard output through one large buffer,
// and one line at a time to standard error for problems and boxes.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "output/log_channel.h"

namespace ham {

// stdout through one large buffer; keeps no history of the lines.
class StdoutLog : public LogPane {
 public:
  StdoutLog();
  // Writes the line and a line feed.
  void appendLine(std::string_view line) override;
  // Writes the lines as they are: each already ends with its line feed.
  void appendLines(std::string_view lines, const KnownLines&) override { write(lines); }
  // Hands everything buffered to stdout.
  void flush();

 private:
  void write(std::string_view text);
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;
};

// Flushes out, then writes text and a line feed to stderr.
void writeStderrLine(StdoutLog& out, const std::string& text);

}  // namespace ham
