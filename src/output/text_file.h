// The text-file channel: every file the program reads or writes goes through
// one. Lines written end with CR LF on every platform. Each operation that can
// fail raises IoError with the code of the failure (2 file not found,
// 3 invalid name, 4 too many open files, 5 access denied, 101 disk full,
// 103 not open, 104 not open for reading, 105 not open for writing, any other
// failure the operating system's error number).
#pragma once

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace ham {

enum class FileMode { Closed, Reading, Writing };

// Bytes a writing channel gathers before it hands them to the file system.
inline constexpr std::size_t kWriteBufferSize = 64 * 1024;

class TextFile {
 public:
  TextFile() = default;
  // A channel still open for writing hands its gathered text to its file
  // first; a failure there is lost (flush or close earlier to see it).
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  const std::string& name() const { return name_; }
  FileMode mode() const { return mode_; }

  // --- Opening and closing ---

  // Gives the channel a file name. A channel still open is closed first
  // (errors of that close are dropped); the channel is then closed with an
  // empty buffer and no pending code.
  void assign(std::string_view name);

  // Creates the assigned file, replacing any file of that name, and opens it
  // for writing. Raises IoError on failure.
  void rewrite();

  // Opens the assigned file for reading from its first byte; an open channel
  // is re-opened from the start. Raises IoError on failure (2 when missing).
  void reset();

  // Opens the assigned file for reading like reset, but reads all of it into
  // memory at once and closes the file again, so that rewind starts it over
  // without the file system: for a file read over and over that nothing
  // changes meanwhile. Raises IoError like reset. A read that fails ends the
  // text there, and every pass meets that failure where a pass over the file
  // would have.
  void resetInMemory();

  // Starts a channel opened by resetInMemory over from its first byte, in
  // memory, with no pending code; opens any other channel with resetInMemory
  // (and raises like it).
  void rewind();

  // Hands buffered text to the file system and closes the file. Raises
  // IoError (103 when the channel is not open, or the failure of the last
  // write or of the close; the channel is closed in every case).
  void close();

  // --- Writing ---

  // Writes text unchanged. The text reaches the file system when a full
  // buffer (kWriteBufferSize bytes) has gathered, or at the next flush or
  // close; a line end alone does not hand it over. Raises
  // IoError (103 closed, 105 open for reading, or the failure of a write to
  // the file system).
  void writeText(std::string_view text) {
    if (mode_ == FileMode::Writing && text.size() < kWriteBufferSize - write_.used) {
      std::memcpy(buffer_.get() + write_.used, text.data(), text.size());
      write_.used += text.size();
      return;
    }
    writeTextAtBufferEnd(text);
  }

  // Writes one character; fails like writeText.
  void writeChar(char ch) { writeText(std::string_view(&ch, 1)); }

  // Ends the current line with CR LF; fails like writeText.
  void writeLine() { writeText("\r\n"); }

  // Hands the buffered text of a writing channel to the file system; does
  // nothing on other channels. Raises IoError when the write fails (the text
  // that failed is dropped, so a later flush does not repeat the failure).
  void flush();

  // Flushes every channel open for writing, each once, even after one of
  // them failed. Returns the code of the first failure, 0 when all succeed.
  static int flushAll();

  // flushAll, raising IoError with the code of the first failure.
  static void flushAllOrRaise();

  // --- Reading, for the number readers ---

  // The next unread byte (0..255) without consuming it, or -1 at the end of
  // the file; a Ctrl-Z byte counts as the end, and so does a failed read
  // (whose code becomes the pending code). Raises IoError 103 or 104 when the
  // channel is not open for reading.
  int peekByte() {
    if (read_.pos < read_.used) return visibleByte(read_.data[read_.pos]);
    return peekAtRefill();
  }

  // Consumes the byte that peekByte gave; does nothing at the end of the file.
  void takeByte() {
    if (peekByte() >= 0) ++read_.pos;
  }

  // Where a channel read in memory stands, for a reader that keeps what it
  // read from a place and gives it again when it comes back there: the id of
  // the text (every text read in memory gets its own) and the offset of the
  // next unread byte. The id is 0 where what comes next depends on more than
  // the place: a channel not read in memory, or one that has met the end of
  // its text or has a code pending.
  struct Place {
    std::uint64_t text = 0;
    std::size_t offset = 0;
  };
  Place place() const {
    if (!read_.inMemory || read_.atEnd || pendingCode() != 0) return {};
    return {read_.textId, read_.pos};
  }

  // Leaves the channel as a read from its current place (whose id is not 0)
  // left it, when that read reached place without meeting the end of the text
  // or leaving a code pending.
  void moveTo(Place place) { read_.pos = place.offset; }

  // Leaves a code to be raised by the next ioCheck (106 for a number that
  // does not convert).
  void leavePendingCode(int code) { pendingCode_ = code; }

  // Forgets the pending code, that of a failed read included: for readers
  // that take a bad token or a failed read as a value of 0 or the end.
  void clearPendingCode() { pendingCode_ = readFailure_ = 0; }

  // The code ioCheck would raise, 0 when none.
  int pendingCode() const { return pendingCode_ != 0 ? pendingCode_ : readFailure_; }

  // Raises the pending code as IoError and clears it; does nothing when none.
  void ioCheck();

 private:
  // What a channel open for reading holds: a buffer refilled from the file,
  // or the whole text in memory.
  struct ReadSide {
    const char* data = nullptr;  // the bytes read
    std::size_t used = 0;        // bytes at data
    std::size_t pos = 0;         // next unread byte
    bool atEnd = false;          // the file has no more bytes
    bool inMemory = false;       // data is the whole text, the file closed
    int failure = 0;             // in memory: code of the read that ended it
    std::uint64_t textId = 0;    // in memory: the text's id (see place)
  };
  // What a channel open for writing holds.
  struct WriteSide {
    std::size_t used = 0;  // bytes gathered
  };

  static int visibleByte(char byte) {
    const int value = static_cast<unsigned char>(byte);
    return value == kCtrlZ ? -1 : value;
  }
  void writeTextAtBufferEnd(std::string_view text);
  int peekAtRefill();
  bool refill();
  void openForReading();
  int writeGathered();
  void release();

  static constexpr int kCtrlZ = 26;

  std::string name_;
  FileMode mode_ = FileMode::Closed;
  std::FILE* handle_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::vector<char> text_;  // the whole file of a channel read in memory
  ReadSide read_;
  WriteSide write_;
  int readFailure_ = 0;  // code of a failed read, 0 if none
  int pendingCode_ = 0;  // code left by a number read, taken by ioCheck
};

// The channels' process-wide state, for this module alone.
namespace detail {
// The channels open for writing, which TextFile::flushAll hands to their
// files: a channel joins when it opens for writing (rewrite) and leaves when
// it closes, is assigned another file or is destroyed; nothing empties it
// otherwise. The list is never destroyed: the process-wide channels (the
// results file, the engine's files) are built before it and leave it when
// they are destroyed at exit, after a list of static storage would already
// be gone.
std::vector<TextFile*>& openWriters();
}  // namespace detail

// True when a file of that name exists and is not a directory.
bool fileExists(const std::string& name);

// Maps an errno value of a failed file operation to the program's code.
int ioCodeFromErrno(int err);

}  // namespace ham
