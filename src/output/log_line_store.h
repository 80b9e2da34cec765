// An append-only store of log lines: all text in one block, one offset per
// line, so millions of lines cost little more than their own characters.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "output/log_channel.h"

namespace ham {

class LogLineStore : public LogPane {
 public:
  void appendLine(std::string_view line) override;

  // Number of lines stored.
  std::size_t size() const { return ends_.size(); }
  // Line i (0-based); valid until the next append.
  std::string_view line(std::size_t i) const;
  // Every line, each followed by "\n" (for tests and copying).
  std::string joined() const;
  // Bytes held by the store, reserve included.
  std::size_t memoryBytes() const;

 private:
  std::string text_;
  std::vector<std::uint64_t> ends_;
};

}  // namespace ham
