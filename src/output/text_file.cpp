/*
 * Moves text between the program and its files through one buffer per channel. Writing gathers
 * bytes in the buffer and hands them over through writeGathered, while reading takes bytes from
 * the buffer, which refill loads again, or from a copy of the whole file in memory. The mode
 * decides which side is in use, and release brings a channel back to Closed whatever it was doing.
 * Channels open for writing are also listed in openWriters, so that flushAll reaches them.
 * Failures become program codes through ioCodeFromErrno and are raised as IoError, except those of
 * reads, which wait for ioCheck.
 */
#include "output/text_file.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "output/errors.h"
#include "output/system_path.h"

namespace ham {

std::vector<TextFile*>& detail::openWriters() {
  static auto* writers = new std::vector<TextFile*>;
  return *writers;
}

using detail::openWriters;

namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;

[[noreturn]] void raise(int code) { throw IoError(code); }

// The code of a failed open: a name in a folder that does not exist is an
// invalid path (3), not a missing file (2).
[[noreturn]] void raiseOpenFailure(const std::string& name, int err) {
  if (err == ENOENT) {
    const auto parent = systemPath(name).parent_path();
    std::error_code ec;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) raise(3);
  }
  // An fopen that fails without setting errno counts as an invalid name.
  raise(err != 0 ? ioCodeFromErrno(err) : 3);
}

// Writes bytes straight to the file; returns 0 or the failure's code.
int writeAll(std::FILE* handle, const char* data, std::size_t size) {
  if (size == 0) return 0;
  // Cleared first, so that a code left by an earlier call is not taken for this write's; a short
  // write without errno counts as disk full.
  errno = 0;
  if (std::fwrite(data, 1, size, handle) == size) return 0;
  return errno != 0 ? ioCodeFromErrno(errno) : 101;
}

// The code of the read that failed on handle, 0 when it only met the end.
int readFailureCode(std::FILE* handle) {
  if (std::ferror(handle) == 0) return 0;
  return errno != 0 ? ioCodeFromErrno(errno) : 100;
}

}  // namespace

int ioCodeFromErrno(int err) {
  switch (err) {
    case ENOENT: return 2;
    case ENOTDIR:
    case ENAMETOOLONG:
    case EINVAL:
    case EILSEQ: return 3;
    case EMFILE:
    case ENFILE: return 4;
    case EACCES:
    case EPERM:
    case EISDIR:
    case EROFS: return 5;
    case ENOSPC:
#ifdef EDQUOT
    case EDQUOT:
#endif
      return 101;
    default: return err;
  }
}

TextFile::~TextFile() {
  writeGathered();
  release();
}

int TextFile::writeGathered() {
  if (mode_ != FileMode::Writing) return 0;
  const int code = writeAll(handle_, buffer_.get(), write_.used);
  // Emptied on failure too, so the lost text is not tried again.
  write_.used = 0;
  return code;
}

void TextFile::release() {
  // Needs the old mode, so it comes before mode_ is set to Closed; a channel left in the list
  // would be a dangling pointer for flushAll once destroyed.
  if (mode_ == FileMode::Writing) std::erase(openWriters(), this);
  if (handle_ != nullptr) std::fclose(handle_);
  handle_ = nullptr;
  mode_ = FileMode::Closed;
  read_ = ReadSide{};
  write_ = WriteSide{};
  text_ = {};
  readFailure_ = 0;
}

bool TextFile::refill() {
  if (read_.atEnd) return false;
  // The whole text is already at hand, so running out means the end; the failure kept from loading
  // surfaces here on each pass.
  if (read_.inMemory) {
    read_.atEnd = true;
    readFailure_ = read_.failure;
    return false;
  }
  errno = 0;
  read_.used = std::fread(buffer_.get(), 1, kReadBufferSize, handle_);
  read_.pos = 0;
  if (read_.used > 0) return true;
  read_.atEnd = true;
  readFailure_ = readFailureCode(handle_);
  return false;
}

void TextFile::assign(std::string_view name) {
  writeGathered();
  release();
  name_.assign(name);
  pendingCode_ = 0;
}

void TextFile::rewrite() {
  if (mode_ != FileMode::Closed) assign(std::string(name_));
  errno = 0;
  std::FILE* handle = std::fopen(name_.c_str(), "wb");
  if (handle == nullptr) raiseOpenFailure(name_, errno);
  // The channel gathers text itself; without stdio's buffer a failed write shows at the fwrite and
  // not at a later close.
  std::setvbuf(handle, nullptr, _IONBF, 0);
  handle_ = handle;
  if (!buffer_) buffer_ = std::make_unique<char[]>(std::max(kWriteBufferSize, kReadBufferSize));
  mode_ = FileMode::Writing;
  openWriters().push_back(this);
}

void TextFile::openForReading() {
  if (mode_ != FileMode::Closed) assign(std::string(name_));
  std::error_code ec;
  // On POSIX systems fopen can open a directory for reading and fail at the first read, so it is
  // refused here as access denied.
  if (std::filesystem::is_directory(systemPath(name_), ec)) raise(5);
  errno = 0;
  std::FILE* handle = std::fopen(name_.c_str(), "rb");
  if (handle == nullptr) raiseOpenFailure(name_, errno);
  std::setvbuf(handle, nullptr, _IONBF, 0);
  handle_ = handle;
  mode_ = FileMode::Reading;
}

void TextFile::reset() {
  openForReading();
  if (!buffer_) buffer_ = std::make_unique<char[]>(std::max(kWriteBufferSize, kReadBufferSize));
  read_.data = buffer_.get();
}

void TextFile::resetInMemory() {
  openForReading();
  std::error_code ec;
  const std::uintmax_t size = std::filesystem::file_size(name_, ec);
  // One byte more than the size lets the first fread meet the end: a file of 10 bytes is asked for
  // 11, gives 10 and sets feof. The loop doubles the space if the file turns out longer.
  text_.resize(ec ? kReadBufferSize : static_cast<std::size_t>(size) + 1);
  std::size_t used = 0;
  for (;;) {
    if (used == text_.size()) text_.resize(2 * text_.size());
    errno = 0;
    const std::size_t got = std::fread(text_.data() + used, 1, text_.size() - used, handle_);
    used += got;
    if (got == 0 || std::feof(handle_) != 0 || std::ferror(handle_) != 0) break;
  }
  // Taken before fclose, which ends the handle and may change errno.
  read_.failure = readFailureCode(handle_);
  std::fclose(handle_);
  handle_ = nullptr;
  text_.resize(used);
  static std::uint64_t lastTextId = 0;
  read_.data = text_.data();
  read_.used = used;
  read_.inMemory = true;
  // Counts from 1, because id 0 means that place() has nothing to offer.
  read_.textId = ++lastTextId;
}

void TextFile::rewind() {
  if (!read_.inMemory) {
    resetInMemory();
    return;
  }
  // The stored failure in read_.failure stays, so the new pass meets it again at the end.
  read_.pos = 0;
  read_.atEnd = false;
  readFailure_ = 0;
  pendingCode_ = 0;
}

void TextFile::flush() {
  const int code = writeGathered();
  if (code != 0) raise(code);
}

int TextFile::flushAll() {
  int first = 0;
  for (TextFile* file : openWriters()) {
    const int code = file->writeGathered();
    if (first == 0) first = code;
  }
  return first;
}

void TextFile::flushAllOrRaise() {
  if (const int code = flushAll(); code != 0) raise(code);
}

void TextFile::close() {
  if (mode_ == FileMode::Closed) raise(103);
  int code = writeGathered();
  errno = 0;
  if (handle_ != nullptr && std::fclose(handle_) != 0 && code == 0) code = errno != 0 ? ioCodeFromErrno(errno) : 101;
  // Cleared so that release does not close the handle a second time.
  handle_ = nullptr;
  release();
  if (code != 0) raise(code);
}

void TextFile::writeTextAtBufferEnd(std::string_view text) {
  if (mode_ == FileMode::Closed) raise(103);
  if (mode_ != FileMode::Writing) raise(105);
  // With 65000 bytes gathered, a text of 1000 passes 65536: the buffer is flushed and the text
  // then copied. A text of 70000 would not fit even an empty buffer and goes straight to the file,
  // after the flush that keeps the order.
  if (write_.used + text.size() > kWriteBufferSize) {
    flush();
    if (text.size() > kWriteBufferSize) {
      const int code = writeAll(handle_, text.data(), text.size());
      if (code != 0) raise(code);
      return;
    }
  }
  std::memcpy(buffer_.get() + write_.used, text.data(), text.size());
  write_.used += text.size();
  if (write_.used == kWriteBufferSize) flush();
}

int TextFile::peekAtRefill() {
  if (mode_ == FileMode::Closed) raise(103);
  if (mode_ != FileMode::Reading) raise(104);
  if (!refill()) return -1;
  return visibleByte(read_.data[read_.pos]);
}

void TextFile::ioCheck() {
  // The code left by a number reader goes first; a read failure behind it stays for the next
  // ioCheck.
  int& taken = pendingCode_ != 0 ? pendingCode_ : readFailure_;
  const int code = taken;
  taken = 0;
  if (code != 0) raise(code);
}

bool fileExists(const std::string& name) {
  std::error_code ec;
  const auto status = std::filesystem::status(systemPath(name), ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace ham
