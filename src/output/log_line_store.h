// An append-only store of log lines. The text lives in fixed-size blocks that
// are never moved or regrown, each line's start in a paged index of 32-bit
// offsets, so millions of lines cost little more than their own characters
// and an append never copies what is already stored.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/log_channel.h"

namespace ham {

class LogLineStore : public LogPane {
 public:
  // Text block size used by the program's log pane: one huge page of the
  // processor, which the system is asked to back by a single page.
  static constexpr std::size_t kDefaultBlockBytes = 2 << 20;

  // blockBytes is the size of each text block; a line longer than that gets a
  // block of its own size. Lines never straddle two blocks.
  explicit LogLineStore(std::size_t blockBytes = kDefaultBlockBytes);

  // Adds line as the new last line. Raises std::length_error for a line of
  // 4 GiB or more, std::bad_alloc when memory runs out (nothing is added then).
  void appendLine(std::string_view line) override;

  // Number of lines stored.
  std::size_t size() const { return lineCount_; }
  // Line i (0-based, below size()); stays valid as long as the store.
  std::string_view line(std::size_t i) const;
  // Every line, each followed by "\n" (for tests and copying).
  std::string joined() const;
  // Lines first..last-1, each followed by "\n".
  std::string joined(std::size_t first, std::size_t last) const;
  // Bytes held by the store, unused reserve included.
  std::size_t memoryBytes() const;

 private:
  struct FreeText {
    void operator()(char* text) const;
  };
  struct Block {
    std::unique_ptr<char[], FreeText> text;
    std::uint32_t capacity = 0;
    std::uint32_t used = 0;
    std::size_t firstLine = 0;  // index of the block's first line
  };
  static constexpr std::size_t kOffsetsPerPage = 1 << 14;

  Block& blockFor(std::size_t lineBytes);
  std::uint32_t offset(std::size_t i) const {
    return offsetPages_[i / kOffsetsPerPage][i % kOffsetsPerPage];
  }
  std::size_t blockOf(std::size_t i) const;

  std::size_t blockBytes_;
  std::vector<Block> blocks_;
  std::vector<std::unique_ptr<std::uint32_t[]>> offsetPages_;
  std::size_t lineCount_ = 0;
};

}  // namespace ham
