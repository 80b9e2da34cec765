// The text-file channel: every file the program reads or writes goes through
// one. Lines written end with CR LF on every platform. Each operation that can
// fail raises IoError with the code of the failure (2 file not found,
// 3 invalid name, 4 too many open files, 5 access denied, 101 disk full,
// 103 not open, 104 not open for reading, 105 not open for writing, any other
// failure the operating system's error number).
#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace ham {

enum class FileMode { Closed, Reading, Writing };

class TextFile {
 public:
  TextFile() = default;
  ~TextFile();
  TextFile(const TextFile&) = delete;
  TextFile& operator=(const TextFile&) = delete;

  const std::string& name() const { return name_; }
  FileMode mode() const { return mode_; }

 private:
  friend void assignFile(TextFile&, std::string_view);
  friend void rewriteFile(TextFile&);
  friend void resetFile(TextFile&);
  friend void closeFile(TextFile&);
  friend void flushFile(TextFile&);
  friend void flushAllFiles();
  friend void writeText(TextFile&, std::string_view);
  friend void writeChar(TextFile&, char);
  friend void writeLine(TextFile&);
  friend int peekByte(TextFile&);
  friend void takeByte(TextFile&);
  friend int& pendingIoCode(TextFile&);
  friend void ioCheck(TextFile&);

  bool refill();
  void releaseHandle();
  void linkOpenForWriting();
  void unlinkOpenForWriting();

  std::string name_;
  FileMode mode_ = FileMode::Closed;
  std::FILE* handle_ = nullptr;
  std::unique_ptr<char[]> buffer_;
  std::size_t used_ = 0;    // writing: bytes gathered; reading: bytes in buffer
  std::size_t pos_ = 0;     // reading: next unread byte
  bool atEnd_ = false;      // reading: the file has no more bytes
  int readFailure_ = 0;     // reading: code of a failed read, 0 if none
  int pendingCode_ = 0;     // code left by a number read, taken by ioCheck
  TextFile* nextOpen_ = nullptr;  // list of channels open for writing
  TextFile* prevOpen_ = nullptr;
};

// Bytes a writing channel gathers before it hands them to the file system.
inline constexpr std::size_t kWriteBufferSize = 64 * 1024;

// Gives the channel a file name. A channel still open is closed first (errors
// of that close are dropped); the channel is then closed with an empty buffer.
void assignFile(TextFile& file, std::string_view name);

// Creates the assigned file, replacing any file of that name, and opens it
// for writing. Raises IoError on failure.
void rewriteFile(TextFile& file);

// Opens the assigned file for reading from its first byte; an open channel is
// re-opened from the start. Raises IoError on failure (2 when missing).
void resetFile(TextFile& file);

// Hands buffered text to the file system and closes the file. Raises IoError
// (103 when the channel is not open).
void closeFile(TextFile& file);

// Hands the buffered text of a writing channel to the file system; does
// nothing on other channels. Raises IoError when the write fails.
void flushFile(TextFile& file);

// Hands the buffered text of every channel open for writing to its file.
// Never raises: a failure here has no command left to report it to.
void flushAllFiles();

// Writes text unchanged. The text reaches the file system at the latest when
// a full buffer has gathered (or at the next line end, flush or close).
// Raises IoError (103 closed, 105 open for reading, or the failure of a write
// to the file system).
void writeText(TextFile& file, std::string_view text);

// Writes one character; fails like writeText.
void writeChar(TextFile& file, char ch);

// Ends the current line with CR LF and hands the gathered text to the file
// system; fails like writeText.
void writeLine(TextFile& file);

// Reading primitives for the number readers. peekByte gives the next unread
// byte (0..255) without consuming it, or -1 at the end of the file; a Ctrl-Z
// byte counts as the end, and so does a failed read (whose code the channel
// keeps for readFailure). Raises IoError 103 or 104 when the channel is not
// open for reading.
int peekByte(TextFile& file);

// Consumes the byte that peekByte gave; does nothing at the end of the file.
void takeByte(TextFile& file);

// The code left by a read on this channel that was not raised at once (for a
// number that does not convert: 106; for a failed read of the file system:
// its code). Readers may clear it instead of raising it.
int& pendingIoCode(TextFile& file);

// Raises the pending code as IoError and clears it; does nothing when none.
void ioCheck(TextFile& file);

// True when a file of that name exists and is not a directory.
bool fileExists(const std::string& name);

// Maps an errno value of a failed file operation to the program's code.
int ioCodeFromErrno(int err);

}  // namespace ham
