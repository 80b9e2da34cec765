#include "output/log_line_store.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <new>
#include <stdexcept>
#include <string>

namespace ham {
namespace {

constexpr std::size_t kSlotBytes = sizeof(std::uint32_t);

// A slot with this bit set stands for a line that repeats another line of its
// block, whose number in the block the other bits give. Only blocks under
// 2 GiB hold such slots, so no line end there has the bit.
constexpr std::uint32_t kRepeatBit = 0x80000000u;

// Line k of a block at page whose slots (each the end of a line's text, just
// past its '\n', or a repeat) are stored just below slotsEnd, the first
// line's highest. A line's text starts where the text of the last line before
// it with text of its own ends.
std::string_view blockLine(const char* page, std::size_t slotsEnd, std::size_t k) {
  auto slot = [&](std::size_t line) {
    std::uint32_t value;
    std::memcpy(&value, page + slotsEnd - kSlotBytes * (line + 1), kSlotBytes);
    return value;
  };
  const bool mayRepeat = slotsEnd < kRepeatBit;
  auto repeats = [mayRepeat](std::uint32_t value) { return mayRepeat && (value & kRepeatBit) != 0; };
  std::uint32_t end = slot(k);
  if (repeats(end)) {
    k = end & ~kRepeatBit;
    end = slot(k);
  }
  std::uint32_t begin = 0;
  for (std::size_t before = k; before > 0; --before) {
    const std::uint32_t value = slot(before - 1);
    if (!repeats(value)) {
      begin = value;
      break;
    }
  }
  return {page + begin, end - begin - 1};
}

constexpr const char* kWriteError = "log pane: cannot write its file";

// The share of the bound kept for the log's start.
constexpr std::uint64_t kHeadShare = 4;

}  // namespace

void LogLineStore::FreeBytes::operator()(char* bytes) const { std::free(bytes); }

LogLineStore::FileHandle& LogLineStore::FileHandle::operator=(FileHandle&& other) noexcept {
  if (this != &other) {
    if (file_ != kNoSpillFile) closeSpillFile(file_);
    file_ = std::exchange(other.file_, kNoSpillFile);
  }
  return *this;
}

LogLineStore::FileHandle::~FileHandle() {
  if (file_ != kNoSpillFile) closeSpillFile(file_);
}

LogLineStore::LogLineStore(std::size_t blockBytes, std::size_t windowBytes)
    : blockBytes_(std::clamp<std::size_t>(blockBytes, 1, std::numeric_limits<std::uint32_t>::max())),
      windowBytes_(windowBytes),
      blocks_{{0, 0, 0, 0}} {}

// A page of at least `bytes` bytes and at least a block: the spare one when
// it is big enough. Raises std::bad_alloc.
LogLineStore::Page LogLineStore::takePage(std::size_t bytes) const {
  if (bytes <= blockBytes_ && spare_.bytes) return std::exchange(spare_, {});
  Page page;
  page.capacity = std::max(bytes, blockBytes_);
  page.bytes.reset(static_cast<char*>(std::malloc(page.capacity)));
  if (!page.bytes) throw std::bad_alloc();
  return page;
}

// Keeps a block-sized page out of use as the spare; frees any other.
void LogLineStore::keepSpare(Page page) const {
  if (page.capacity == blockBytes_) spare_ = std::move(page);
}

void LogLineStore::appendLine(std::string_view line) {
  if (line.size() >= std::numeric_limits<std::uint32_t>::max() - kSlotBytes - 1) {
    throw std::length_error("log line too long");
  }
  std::size_t lines = lineCount_ - blocks_.back().firstLine;
  const std::size_t needed = line.size() + 1 + kSlotBytes;
  if (current_.capacity - currentTextBytes_ - lines * kSlotBytes < needed) {
    if (lines > 0) writeFullBlock();
    current_ = takePage(needed);
    lines = 0;
  }
  char* page = current_.bytes.get();
  if (!line.empty()) std::memcpy(page + currentTextBytes_, line.data(), line.size());
  currentTextBytes_ += line.size();
  page[currentTextBytes_++] = '\n';
  const auto end = static_cast<std::uint32_t>(currentTextBytes_);
  std::memcpy(page + current_.capacity - kSlotBytes * (lines + 1), &end, kSlotBytes);
  ++lineCount_;
  longestLine_ = std::max(longestLine_, line.size());
}

void LogLineStore::appendLines(std::string_view lines, const KnownLines& known) {
  if (!known.ends.empty()) {
    appendEndedLines(lines.data(), known.ends, known);
    return;
  }
  // The line ends found a batch at a time, each batch's offsets counted from
  // its first line.
  constexpr std::size_t kBatch = 256;
  std::uint32_t found[kBatch];
  const char* start = lines.data();
  const char* next = start;
  const char* const stop = start + lines.size();
  std::size_t count = 0;
  const char* lineEnd = nullptr;
  while ((lineEnd = static_cast<const char*>(std::memchr(next, '\n', static_cast<std::size_t>(stop - next)))) !=
         nullptr) {
    if (static_cast<std::uint64_t>(lineEnd + 1 - start) > std::numeric_limits<std::uint32_t>::max()) {
      // A line this long gets appendLine's refusal, after the lines before it.
      appendEndedLines(start, {found, count}, {});
      appendLine(std::string_view(next, static_cast<std::size_t>(lineEnd - next)));
      start = lineEnd + 1;
      count = 0;
    } else {
      found[count++] = static_cast<std::uint32_t>(lineEnd + 1 - start);
    }
    next = lineEnd + 1;
    if (count == kBatch) {
      appendEndedLines(start, {found, count}, {});
      start = next;
      count = 0;
    }
  }
  appendEndedLines(start, {found, count}, {});
}

// Adds the lines of text that end just before the offsets ends (each past a
// '\n'), the first starting at text; known as appendLines takes it. Fails
// like appendLines.
void LogLineStore::appendEndedLines(const char* text, std::span<const std::uint32_t> ends,
                                    const KnownLines& known) {
  if (ends.empty() || appendRepeatingPiece(text, ends, known)) return;
  lastPieceNumber_ = 0;  // the piece is not kept track of: the next one repeats none of it
  std::uint32_t start = 0;
  std::size_t k = 0;
  while (k < ends.size()) {
    // The lines that fit in the block being filled go in with one copy of
    // their text, '\n's and all; their ends follow at the back.
    std::size_t inBlock = lineCount_ - blocks_.back().firstLine;
    std::size_t free = current_.capacity - currentTextBytes_ - inBlock * kSlotBytes;
    std::size_t fit = k;
    for (std::uint32_t lineStart = start; fit < ends.size(); lineStart = ends[fit++]) {
      const std::size_t bytes = ends[fit] - lineStart + kSlotBytes;
      if (free < bytes) break;
      free -= bytes;
      longestLine_ = std::max<std::size_t>(longestLine_, ends[fit] - lineStart - 1);
    }
    if (fit > k) {
      char* page = current_.bytes.get();
      const std::size_t base = currentTextBytes_;
      std::memcpy(page + base, text + start, ends[fit - 1] - start);
      lineCount_ += fit - k;
      for (; k < fit; ++k) {
        const auto end = static_cast<std::uint32_t>(base + (ends[k] - start));
        std::memcpy(page + current_.capacity - kSlotBytes * (++inBlock), &end, kSlotBytes);
      }
      currentTextBytes_ = base + (ends[fit - 1] - start);
      start = ends[fit - 1];
    }
    if (k == ends.size()) return;
    // A line that does not fit: appendLine starts a new block for it.
    appendLine(std::string_view(text + start, ends[k] - start - 1));
    start = ends[k++];
  }
}

// Adds a numbered piece of lines (as appendEndedLines takes it) to the block
// being filled when it fits there whole; a line that its writer says is the
// same as in the last piece, the piece it was made from, becomes a repeat of
// that line. False, with nothing added, for a piece without a number or one
// that might not fit.
bool LogLineStore::appendRepeatingPiece(const char* text, std::span<const std::uint32_t> ends,
                                        const KnownLines& known) {
  const std::uint64_t blockFirst = blocks_.back().firstLine;
  const std::size_t inBlock = lineCount_ - blockFirst;
  const std::size_t room = current_.capacity - currentTextBytes_ - inBlock * kSlotBytes;
  if (known.piece == 0 || current_.capacity >= kRepeatBit || room < ends.back() + ends.size() * kSlotBytes) {
    return false;
  }
  const bool repeats = known.madeFrom != 0 && known.madeFrom == lastPieceNumber_ &&
                       known.changed.size() == ends.size() && lastPiece_.size() == ends.size() &&
                       lastPieceFirst_ >= blockFirst;
  char* const page = current_.bytes.get();
  char* const slots = page + current_.capacity;
  if (!repeats) {
    std::memcpy(page + currentTextBytes_, text, ends.back());  // all of it, in one copy
    lastPiece_.resize(ends.size());
  }
  // lastPiece_ becomes this piece's: a repeated line keeps the line it names.
  std::size_t textEnd = currentTextBytes_;
  std::uint32_t lineBegin = 0;
  for (std::size_t j = 0; j < ends.size(); ++j) {
    const std::uint32_t bytes = ends[j] - lineBegin;  // its '\n' included
    std::uint32_t slot;
    if (repeats && known.changed[j] == 0) {
      slot = kRepeatBit | lastPiece_[j];
    } else {
      if (repeats) std::memcpy(page + textEnd, text + lineBegin, bytes);
      lastPiece_[j] = static_cast<std::uint32_t>(inBlock + j);
      textEnd += bytes;
      slot = static_cast<std::uint32_t>(textEnd);
      longestLine_ = std::max<std::size_t>(longestLine_, bytes - 1);
    }
    std::memcpy(slots - kSlotBytes * (inBlock + j + 1), &slot, kSlotBytes);
    lineBegin = ends[j];
  }
  currentTextBytes_ = textEnd;
  lastPieceFirst_ = lineCount_;
  lastPieceNumber_ = known.piece;
  lineCount_ += ends.size();
  return true;
}

// Writes the block being filled to the file, makes the file first when there
// is none, moves the block into the window and starts an empty block after
// it. With the file at its bound, the oldest blocks after the log's start
// are left out first (they stay left out should the write fail). Raises
// CommandError or std::bad_alloc with nothing else changed.
void LogLineStore::writeFullBlock() {
  if (file_.get() == kNoSpillFile) file_ = FileHandle(makeSpillFile());
  const std::size_t lines = lineCount_ - blocks_.back().firstLine;
  const std::size_t slotBytes = lines * kSlotBytes;
  const auto bytes = static_cast<std::uint32_t>(currentTextBytes_ + slotBytes);
  const std::uint32_t extent =
      spillBound_ > 0 ? std::max(bytes, static_cast<std::uint32_t>(blockBytes_)) : bytes;
  const bool head = headOpen_ && (spillBound_ == 0 || headExtentBytes_ + extent <= spillBound_ / kHeadShare);
  if (!head && headOpen_) {
    headOpen_ = false;
    headLines_ = blocks_.back().firstLine;
  }
  while (spillBound_ > 0 && heldExtentBytes_ + extent > spillBound_ && headBlocks_ + 1 < blocks_.size()) {
    leaveOutOldestBlock();
  }
  char* page = current_.bytes.get();
  const std::uint64_t endBefore = fileEnd_;
  const std::uint64_t offset = placeBlock(extent);
  // The line ends move up to the text, so that one write takes the block.
  std::memmove(page + currentTextBytes_, page + current_.capacity - slotBytes, slotBytes);
  try {
    writeSpill(file_.get(), page, bytes, offset, kWriteError);
    window_.reserve(window_.size() + 1);
    blocks_.reserve(blocks_.size() + 1);
  } catch (...) {
    // The line ends and the place go back to where they were taken from.
    std::memmove(page + current_.capacity - slotBytes, page + currentTextBytes_, slotBytes);
    if (offset < endBefore) giveUpPlace({offset, std::min<std::uint64_t>(extent, endBefore - offset)});
    fileEnd_ = endBefore;
    throw;
  }
  Block& written = blocks_.back();
  written.fileOffset = offset;
  written.fileBytes = bytes;
  written.extentBytes = extent;
  heldExtentBytes_ += extent;
  if (head) {
    ++headBlocks_;
    headExtentBytes_ += extent;
  }
  blocks_.push_back({lineCount_, 0, 0, 0});

  windowPageBytes_ += current_.capacity;
  window_.push_back({blocks_.size() - 2, static_cast<std::size_t>(bytes), std::exchange(current_, {})});
  currentTextBytes_ = 0;
  trimWindow();
}

// Where a block taking extentBytes goes in the file: in the smallest place
// given up that is big enough (the rest of it stays given up), else at the
// file's end, joined to a place given up there.
std::uint64_t LogLineStore::placeBlock(std::uint64_t extentBytes) {
  auto best = freeExtents_.end();
  for (auto place = freeExtents_.begin(); place != freeExtents_.end(); ++place) {
    if (place->bytes >= extentBytes && (best == freeExtents_.end() || place->bytes < best->bytes)) best = place;
  }
  if (best != freeExtents_.end()) {
    const std::uint64_t offset = best->offset;
    best->offset += extentBytes;
    best->bytes -= extentBytes;
    if (best->bytes == 0) freeExtents_.erase(best);
    return offset;
  }
  if (!freeExtents_.empty() && freeExtents_.back().offset + freeExtents_.back().bytes == fileEnd_) {
    fileEnd_ = freeExtents_.back().offset;
    freeExtents_.pop_back();
  }
  const std::uint64_t offset = fileEnd_;
  fileEnd_ += extentBytes;
  return offset;
}

// Gives up a place in the file, joined to the places given up beside it;
// the places are kept in the order of their offsets.
void LogLineStore::giveUpPlace(Extent place) {
  auto after = std::upper_bound(freeExtents_.begin(), freeExtents_.end(), place.offset,
                                [](std::uint64_t offset, const Extent& e) { return offset < e.offset; });
  if (after != freeExtents_.end() && place.offset + place.bytes == after->offset) {
    place.bytes += after->bytes;
    after = freeExtents_.erase(after);
  }
  if (after != freeExtents_.begin()) {
    Extent& before = *(after - 1);
    if (before.offset + before.bytes == place.offset) {
      before.bytes += place.bytes;
      return;
    }
  }
  freeExtents_.insert(after, place);
}

// Leaves out the oldest block after the log's start: its lines are counted
// as left out, its place in the file is given up, and the window forgets it.
void LogLineStore::leaveOutOldestBlock() {
  const std::size_t oldest = headBlocks_;
  const Block& block = blocks_[oldest];
  omittedLines_ += blockEnd(oldest) - block.firstLine;
  heldExtentBytes_ -= block.extentBytes;
  giveUpPlace({block.fileOffset, block.extentBytes});
  blocks_.erase(blocks_.begin() + static_cast<std::ptrdiff_t>(oldest));
  std::size_t kept = 0;
  for (WindowPage& held : window_) {
    if (held.block == oldest) {
      windowPageBytes_ -= held.page.capacity;
      keepSpare(std::move(held.page));
      continue;
    }
    if (held.block > oldest) --held.block;
    window_[kept++] = std::move(held);
  }
  window_.erase(window_.begin() + static_cast<std::ptrdiff_t>(kept), window_.end());
  longestLine_ = std::max(longestLine_, omissionLine().size());
}

// Drops the blocks used longest ago until the window is within its bound or
// holds a single block.
void LogLineStore::trimWindow() const {
  std::size_t dropped = 0;
  while (windowPageBytes_ > windowBytes_ && window_.size() - dropped > 1) {
    windowPageBytes_ -= window_[dropped].page.capacity;
    keepSpare(std::move(window_[dropped].page));
    ++dropped;
  }
  window_.erase(window_.begin(), window_.begin() + static_cast<std::ptrdiff_t>(dropped));
}

// Block `block` of the file in the window, read into it when missing; it
// becomes the block used last. Raises CommandError or std::bad_alloc.
const LogLineStore::WindowPage& LogLineStore::windowPage(std::size_t block) const {
  const auto found = std::find_if(window_.begin(), window_.end(),
                                  [block](const WindowPage& held) { return held.block == block; });
  if (found != window_.end()) {
    std::rotate(found, found + 1, window_.end());
    return window_.back();
  }
  const std::uint64_t offset = blocks_[block].fileOffset;
  const auto bytes = static_cast<std::size_t>(blocks_[block].fileBytes);
  window_.reserve(window_.size() + 1);
  Page page = takePage(bytes);
  readSpill(file_.get(), page.bytes.get(), bytes, offset, "log pane: cannot read its file back");
  windowPageBytes_ += page.capacity;
  window_.push_back({block, bytes, std::move(page)});
  trimWindow();
  return window_.back();
}

// The block that holds line i (the one being filled for i from size() on).
std::size_t LogLineStore::blockOf(std::size_t i) const {
  const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), i,
                                      [](std::size_t line, const Block& b) { return line < b.firstLine; });
  return static_cast<std::size_t>(after - blocks_.begin()) - 1;
}

// The line after the last line of block `block`.
std::uint64_t LogLineStore::blockEnd(std::size_t block) const {
  if (block + 1 == blocks_.size()) return lineCount_;
  if (block + 1 == headBlocks_ && !headOpen_) return headLines_;
  return blocks_[block + 1].firstLine;
}

// Calls visit with the held lines first..last-1, numbered as appended.
void LogLineStore::visitHeld(std::uint64_t first, std::uint64_t last,
                             const std::function<void(std::string_view)>& visit) const {
  last = std::min<std::uint64_t>(last, lineCount_);
  std::uint64_t i = first;
  for (std::size_t block = blockOf(first); i < last; ++block) {
    const bool filling = block + 1 == blocks_.size();
    const char* page = current_.bytes.get();
    std::size_t slotsEnd = current_.capacity;
    if (!filling) {
      const WindowPage& held = windowPage(block);
      page = held.page.bytes.get();
      slotsEnd = held.bytes;
    }
    const std::uint64_t end = blockEnd(block);
    for (; i < std::min(last, end); ++i) visit(blockLine(page, slotsEnd, i - blocks_[block].firstLine));
  }
}

void LogLineStore::forEachLine(std::size_t first, std::size_t last,
                               const std::function<void(std::string_view)>& visit) const {
  last = std::min(last, size());
  if (first >= last) return;
  if (omittedLines_ == 0) {
    visitHeld(first, last, visit);
    return;
  }
  // The log's start, the line standing for the lines left out, the latest.
  if (first < headLines_) visitHeld(first, std::min<std::uint64_t>(last, headLines_), visit);
  if (first <= headLines_ && headLines_ < last) visit(omissionLine());
  if (last > headLines_ + 1) {
    const std::uint64_t from = std::max<std::uint64_t>(first, headLines_ + 1) - 1 + omittedLines_;
    visitHeld(from, last - 1 + omittedLines_, visit);
  }
}

std::string LogLineStore::omissionLine() const {
  return "----- " + std::to_string(omittedLines_) + " lines left out here: the log pane keeps " +
         std::to_string(spillBound_) + " bytes of text at most; the results file holds every step -----";
}

std::string LogLineStore::line(std::size_t i) const {
  std::string text;
  forEachLine(i, i + 1, [&text](std::string_view line) { text = line; });
  return text;
}

std::string LogLineStore::joined() const { return joined(0, size()); }

std::string LogLineStore::joined(std::size_t first, std::size_t last) const {
  std::string all;
  forEachLine(first, last, [&all](std::string_view line) {
    all.append(line);
    all.push_back('\n');
  });
  return all;
}

std::size_t LogLineStore::memoryBytes() const {
  return sizeof(*this) + blocks_.capacity() * sizeof(Block) + freeExtents_.capacity() * sizeof(Extent) +
         window_.capacity() * sizeof(WindowPage) + lastPiece_.capacity() * sizeof(std::uint32_t) +
         windowPageBytes_ + current_.capacity + spare_.capacity;
}

}  // namespace ham
