// An append-only store of log lines, of any number of them in bounded memory.
// Lines are packed into blocks; each full block is written to an unlinked
// temporary file, and only the block being filled, a window of blocks written
// or read lately and a small index (16 bytes per block) stay in memory. A
// line asked for is read back a whole block at a time into the window.
//
// A block is a slotted page: the lines' text grows from its front, each line
// followed by its '\n' (so that lines handed over together go in with one
// copy), the 32-bit end offset of each line (past its '\n') from its back. A block is written with its offsets
// moved up to its text, so one read back has the same layout with no gap.
// A line of a piece of lines that its writer says is the same as the line in
// its place in the piece before (as a training step's unchanged matrix rows
// are) takes no text: its slot names the earlier line of the block it repeats.
//
// The file can be given a bound. The blocks that fit in a quarter of it are
// the log's start and always stay; past the bound the oldest blocks after
// them give way to the new ones (their place in the file taken over), and
// one line in their stead says how many lines were left out.
//
// Not for concurrent use, not even of the const members: reading a line may
// load a block into the window.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "output/log_channel.h"
#include "output/spill_file.h"

namespace ham {

class LogLineStore : public LogPane {
 public:
  // Block size used by the program's log pane: small enough to stay in the
  // processor's cache while it is filled and written out, big enough to make
  // the writes few.
  static constexpr std::size_t kDefaultBlockBytes = 256 << 10;
  // Bound on the blocks written or read lately that the program's log pane
  // keeps in memory.
  static constexpr std::size_t kDefaultWindowBytes = 4 << 20;

  // blockBytes is the size of each block; a line too long for one gets a
  // block of its own size. windowBytes bounds the blocks kept in memory
  // besides the one being filled (the block read last stays, even alone
  // beyond the bound). Memory held: windowBytes, the block being filled, a
  // spare block and the index; a line longer than a block is held in a block
  // of its own size whenever it is in memory.
  explicit LogLineStore(std::size_t blockBytes = kDefaultBlockBytes,
                        std::size_t windowBytes = kDefaultWindowBytes);

  // Adds line as the new last line. When the first block is full, a spill
  // file is made in the temporary folder (output/spill_file.h); it takes
  // every full block and goes with the store. Raises
  // std::length_error for a line of 4 GiB - 4 bytes or more, std::bad_alloc
  // when memory runs out, CommandError when the file cannot be made or
  // written (no temporary folder, disk full). Nothing is added then, every
  // line stored before stays readable, and the next append tries again.
  void appendLine(std::string_view line) override;

  // Adds each line of lines ('\n'-ended; text after the last '\n' is not
  // taken) as appendLine does, copying the lines that fit in the block being
  // filled without a call each: a training step hands its matrix rows over
  // in one piece. With known.ends (LogPane::appendLines) the lines are not
  // searched for their ends, and the text after the last end given is not
  // taken; a numbered piece made from the last piece keeps the lines it did
  // not change as repeats. Fails like appendLine, the lines before the
  // failing one stored.
  void appendLines(std::string_view lines, const KnownLines& known) override;
  using LogPane::appendLines;

  // Bounds the temporary file to about bytes (0: no bound, as at the start):
  // once the blocks written reach it, each new block takes the place of the
  // oldest ones after the log's start, whose lines are left out. The file
  // can exceed the bound by about two blocks (by a line's length more for a
  // line longer than a block). Applies to the blocks written from then on.
  void setSpillBound(std::uint64_t bytes) { spillBound_ = bytes; }

  // Number of lines held: with lines left out, the log's start, the line
  // that stands for them and the latest lines.
  std::size_t size() const { return omittedLines_ > 0 ? lineCount_ - omittedLines_ + 1 : lineCount_; }
  // Number of lines appended, those left out included.
  std::uint64_t linesAppended() const { return lineCount_; }
  // Number of lines left out to keep the file within its bound.
  std::uint64_t omittedLines() const { return omittedLines_; }
  // Size of the temporary file in bytes, 0 before it is made.
  std::uint64_t fileBytes() const { return fileEnd_; }
  // Length of the longest line stored, 0 for none.
  std::size_t longestLine() const { return longestLine_; }
  // Line i (0-based, below size()). Raises CommandError when its block
  // cannot be read back from the file, std::bad_alloc.
  std::string line(std::size_t i) const;
  // Calls visit with lines first..last-1 in turn, each valid until visit
  // returns; visit must not use the store. Fails like line().
  void forEachLine(std::size_t first, std::size_t last,
                   const std::function<void(std::string_view)>& visit) const;
  // Every line, each followed by "\n". Fails like line().
  std::string joined() const;
  // Lines first..last-1, each followed by "\n". Fails like line().
  std::string joined(std::size_t first, std::size_t last) const;
  // Bytes held in memory: blocks, unused reserve included, and the index.
  std::size_t memoryBytes() const;

 private:
  struct FreeBytes {
    void operator()(char* bytes) const;
  };
  // A block's bytes in memory.
  struct Page {
    std::unique_ptr<char[], FreeBytes> bytes;
    std::size_t capacity = 0;
  };
  // A block: its first line in the numbering of every line appended, and
  // where it lies in the file: its bytes there and the room it takes (its
  // extent, which a bounded file keeps block-sized so that any block fits in
  // any place given up). Its lines end where the next block's start, but for
  // the last block of the log's start, whose end is headLines_.
  struct Block {
    std::uint64_t firstLine;
    std::uint64_t fileOffset;
    std::uint32_t fileBytes;
    std::uint32_t extentBytes;
  };
  // A place in the file given up by a block left out.
  struct Extent {
    std::uint64_t offset;
    std::uint64_t bytes;
  };
  // A block of the file held in the window; its layout has no gap.
  struct WindowPage {
    std::size_t block;
    std::size_t bytes;
    Page page;
  };
  // The temporary file; closed with the store.
  class FileHandle {
   public:
    FileHandle() = default;
    explicit FileHandle(SpillFile file) : file_(file) {}
    FileHandle(FileHandle&& other) noexcept : file_(std::exchange(other.file_, kNoSpillFile)) {}
    FileHandle& operator=(FileHandle&& other) noexcept;
    ~FileHandle();
    SpillFile get() const { return file_; }

   private:
    SpillFile file_ = kNoSpillFile;
  };

  void appendEndedLines(const char* text, std::span<const std::uint32_t> ends, const KnownLines& known);
  bool appendRepeatingPiece(const char* text, std::span<const std::uint32_t> ends, const KnownLines& known);
  Page takePage(std::size_t bytes) const;
  void keepSpare(Page page) const;
  void writeFullBlock();
  const WindowPage& windowPage(std::size_t block) const;
  void trimWindow() const;
  std::size_t blockOf(std::size_t i) const;
  std::uint64_t blockEnd(std::size_t block) const;
  std::uint64_t placeBlock(std::uint64_t extentBytes);
  void giveUpPlace(Extent place);
  void leaveOutOldestBlock();
  void visitHeld(std::uint64_t first, std::uint64_t last,
                 const std::function<void(std::string_view)>& visit) const;
  std::string omissionLine() const;

  std::size_t blockBytes_;
  std::size_t windowBytes_;
  FileHandle file_;
  // One entry per block held, the one being filled last.
  std::vector<Block> blocks_;
  // The bound of the file (0 for none), the file's end, the bytes of the
  // blocks held there and the places given up.
  std::uint64_t spillBound_ = 0;
  std::uint64_t fileEnd_ = 0;
  std::uint64_t heldExtentBytes_ = 0;
  std::vector<Extent> freeExtents_;
  // The log's start: the first blocks, while they fit in a quarter of the
  // bound; headLines_ counts their lines once the start is closed.
  std::size_t headBlocks_ = 0;
  std::uint64_t headExtentBytes_ = 0;
  bool headOpen_ = true;
  std::uint64_t headLines_ = 0;
  std::uint64_t omittedLines_ = 0;
  // The block being filled: text from the front, line ends from the back.
  Page current_;
  std::size_t currentTextBytes_ = 0;
  std::size_t lineCount_ = 0;
  std::size_t longestLine_ = 0;
  // The last numbered piece of lines (0: the last piece had no number or is
  // not kept track of): its first line and each line's place, for the piece
  // made from it to find the lines it repeats while both are in one block.
  std::uint64_t lastPieceNumber_ = 0;
  std::uint64_t lastPieceFirst_ = 0;
  // For each line of that piece, the line of the block that holds its text
  // (itself, or the line it repeats).
  std::vector<std::uint32_t> lastPiece_;
  // Blocks of the file in memory, the one used last at the back.
  mutable std::vector<WindowPage> window_;
  mutable std::size_t windowPageBytes_ = 0;
  // A block-sized page out of use, kept to spare an allocation.
  mutable Page spare_;
};

}  // namespace ham
