#include "output/log_line_store.h"

#include <sys/mman.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>

namespace ham {
namespace {

constexpr std::size_t kHugePageBytes = 2 << 20;

// Memory for a text block. Whole huge pages are aligned to them and offered to
// the system as huge pages, which saves a page fault per 4 KiB of log text.
char* allocateText(std::size_t bytes) {
  const bool hugePages = bytes % kHugePageBytes == 0;
  void* text = hugePages ? std::aligned_alloc(kHugePageBytes, bytes) : std::malloc(bytes);
  if (text == nullptr) throw std::bad_alloc();
#ifdef MADV_HUGEPAGE
  if (hugePages) madvise(text, bytes, MADV_HUGEPAGE);  // only advice: a refusal changes nothing
#endif
  return static_cast<char*>(text);
}

}  // namespace

void LogLineStore::FreeText::operator()(char* text) const { std::free(text); }

LogLineStore::LogLineStore(std::size_t blockBytes)
    : blockBytes_(std::clamp<std::size_t>(blockBytes, 1, std::numeric_limits<std::uint32_t>::max())) {}

LogLineStore::Block& LogLineStore::blockFor(std::size_t lineBytes) {
  if (lineBytes >= std::numeric_limits<std::uint32_t>::max()) {
    throw std::length_error("log line too long");
  }
  if (!blocks_.empty() && blocks_.back().capacity - blocks_.back().used >= lineBytes) {
    return blocks_.back();
  }
  Block block;
  block.capacity = static_cast<std::uint32_t>(std::max(blockBytes_, lineBytes));
  block.text.reset(allocateText(block.capacity));
  block.firstLine = lineCount_;
  blocks_.push_back(std::move(block));
  return blocks_.back();
}

void LogLineStore::appendLine(std::string_view line) {
  if (lineCount_ % kOffsetsPerPage == 0 && lineCount_ / kOffsetsPerPage == offsetPages_.size()) {
    offsetPages_.push_back(std::make_unique_for_overwrite<std::uint32_t[]>(kOffsetsPerPage));
  }
  Block& block = blockFor(line.size());
  if (!line.empty()) std::memcpy(block.text.get() + block.used, line.data(), line.size());
  offsetPages_[lineCount_ / kOffsetsPerPage][lineCount_ % kOffsetsPerPage] = block.used;
  block.used += static_cast<std::uint32_t>(line.size());
  ++lineCount_;
}

std::size_t LogLineStore::blockOf(std::size_t i) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                      [](std::size_t line, const Block& b) { return line < b.firstLine; });
  return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

std::string_view LogLineStore::line(std::size_t i) const {
  const std::size_t b = blockOf(i);
  const Block& block = blocks_[b];
  const bool lastInBlock = i + 1 == lineCount_ || (b + 1 < blocks_.size() && i + 1 == blocks_[b + 1].firstLine);
  const std::uint32_t begin = offset(i);
  const std::uint32_t end = lastInBlock ? block.used : offset(i + 1);
  return {block.text.get() + begin, end - begin};
}

std::string LogLineStore::joined() const { return joined(0, lineCount_); }

std::string LogLineStore::joined(std::size_t first, std::size_t last) const {
  std::string all;
  for (std::size_t i = first; i < last; ++i) {
    all.append(line(i));
    all.push_back('\n');
  }
  return all;
}

std::size_t LogLineStore::memoryBytes() const {
  std::size_t bytes = sizeof(*this) + blocks_.capacity() * sizeof(Block) +
                      offsetPages_.capacity() * sizeof(offsetPages_[0]) +
                      offsetPages_.size() * kOffsetsPerPage * sizeof(std::uint32_t);
  for (const Block& block : blocks_) bytes += block.capacity;
  return bytes;
}

}  // namespace ham
