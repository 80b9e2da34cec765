#include "output/text_file.h"

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "output/errors.h"

namespace ham {
namespace {

constexpr std::size_t kReadBufferSize = 64 * 1024;
constexpr int kCtrlZ = 26;

TextFile* openForWriting = nullptr;  // head of the list flushAllFiles walks

[[noreturn]] void raise(int code) { throw IoError(code); }

// The code of a failed open: a name in a folder that does not exist is an
// invalid path (3), not a missing file (2).
[[noreturn]] void raiseOpenFailure(const std::string& name, int err) {
  if (err == ENOENT) {
    const auto parent = std::filesystem::path(name).parent_path();
    std::error_code ec;
    if (!parent.empty() && !std::filesystem::is_directory(parent, ec)) raise(3);
  }
  raise(err != 0 ? ioCodeFromErrno(err) : 3);
}

void requireWritable(const TextFile& file) {
  if (file.mode() == FileMode::Closed) raise(103);
  if (file.mode() != FileMode::Writing) raise(105);
}

// Writes bytes straight to the file; returns 0 or the failure's code.
int writeAll(std::FILE* handle, const char* data, std::size_t size) {
  if (size == 0) return 0;
  errno = 0;
  if (std::fwrite(data, 1, size, handle) == size) return 0;
  return errno != 0 ? ioCodeFromErrno(errno) : 101;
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
  if (mode_ == FileMode::Writing) {
    writeAll(handle_, buffer_.get(), used_);
  }
  releaseHandle();
}

void TextFile::releaseHandle() {
  unlinkOpenForWriting();
  if (handle_ != nullptr) std::fclose(handle_);
  handle_ = nullptr;
  mode_ = FileMode::Closed;
  used_ = pos_ = 0;
  atEnd_ = false;
  readFailure_ = 0;
}

void TextFile::linkOpenForWriting() {
  nextOpen_ = openForWriting;
  prevOpen_ = nullptr;
  if (openForWriting != nullptr) openForWriting->prevOpen_ = this;
  openForWriting = this;
}

void TextFile::unlinkOpenForWriting() {
  if (mode_ != FileMode::Writing) return;
  if (prevOpen_ != nullptr) prevOpen_->nextOpen_ = nextOpen_;
  else openForWriting = nextOpen_;
  if (nextOpen_ != nullptr) nextOpen_->prevOpen_ = prevOpen_;
  nextOpen_ = prevOpen_ = nullptr;
}

bool TextFile::refill() {
  if (atEnd_) return false;
  errno = 0;
  used_ = std::fread(buffer_.get(), 1, kReadBufferSize, handle_);
  pos_ = 0;
  if (used_ > 0) return true;
  atEnd_ = true;
  if (std::ferror(handle_) != 0) readFailure_ = errno != 0 ? ioCodeFromErrno(errno) : 100;
  return false;
}

void assignFile(TextFile& file, std::string_view name) {
  if (file.mode_ == FileMode::Writing) writeAll(file.handle_, file.buffer_.get(), file.used_);
  file.releaseHandle();
  file.name_.assign(name);
  file.pendingCode_ = 0;
}

void rewriteFile(TextFile& file) {
  if (file.mode_ != FileMode::Closed) assignFile(file, std::string(file.name_));
  errno = 0;
  std::FILE* handle = std::fopen(file.name_.c_str(), "wb");
  if (handle == nullptr) raiseOpenFailure(file.name_, errno);
  std::setvbuf(handle, nullptr, _IONBF, 0);
  file.handle_ = handle;
  if (!file.buffer_) file.buffer_ = std::make_unique<char[]>(kWriteBufferSize);
  file.mode_ = FileMode::Writing;
  file.linkOpenForWriting();
}

void resetFile(TextFile& file) {
  if (file.mode_ != FileMode::Closed) assignFile(file, std::string(file.name_));
  std::error_code ec;
  if (std::filesystem::is_directory(file.name_, ec)) raise(5);
  errno = 0;
  std::FILE* handle = std::fopen(file.name_.c_str(), "rb");
  if (handle == nullptr) raiseOpenFailure(file.name_, errno);
  std::setvbuf(handle, nullptr, _IONBF, 0);
  file.handle_ = handle;
  if (!file.buffer_) file.buffer_ = std::make_unique<char[]>(kReadBufferSize);
  file.mode_ = FileMode::Reading;
}

void flushFile(TextFile& file) {
  if (file.mode_ != FileMode::Writing) return;
  const int code = writeAll(file.handle_, file.buffer_.get(), file.used_);
  file.used_ = 0;
  if (code != 0) raise(code);
}

void flushAllFiles() {
  for (TextFile* file = openForWriting; file != nullptr; file = file->nextOpen_) {
    writeAll(file->handle_, file->buffer_.get(), file->used_);
    file->used_ = 0;
  }
}

void closeFile(TextFile& file) {
  if (file.mode_ == FileMode::Closed) raise(103);
  int code = 0;
  if (file.mode_ == FileMode::Writing) code = writeAll(file.handle_, file.buffer_.get(), file.used_);
  errno = 0;
  if (std::fclose(file.handle_) != 0 && code == 0) code = errno != 0 ? ioCodeFromErrno(errno) : 101;
  file.handle_ = nullptr;
  file.releaseHandle();
  if (code != 0) raise(code);
}

void writeText(TextFile& file, std::string_view text) {
  requireWritable(file);
  if (file.used_ + text.size() > kWriteBufferSize) {
    flushFile(file);
    if (text.size() > kWriteBufferSize) {
      const int code = writeAll(file.handle_, text.data(), text.size());
      if (code != 0) raise(code);
      return;
    }
  }
  std::memcpy(file.buffer_.get() + file.used_, text.data(), text.size());
  file.used_ += text.size();
  if (file.used_ == kWriteBufferSize) flushFile(file);
}

void writeChar(TextFile& file, char ch) { writeText(file, std::string_view(&ch, 1)); }

void writeLine(TextFile& file) {
  writeText(file, "\r\n");
  flushFile(file);
}

int peekByte(TextFile& file) {
  if (file.mode_ == FileMode::Closed) raise(103);
  if (file.mode_ != FileMode::Reading) raise(104);
  if (file.pos_ >= file.used_ && !file.refill()) return -1;
  const int byte = static_cast<unsigned char>(file.buffer_[file.pos_]);
  return byte == kCtrlZ ? -1 : byte;
}

void takeByte(TextFile& file) {
  if (peekByte(file) >= 0) ++file.pos_;
}

int& pendingIoCode(TextFile& file) {
  if (file.pendingCode_ == 0 && file.readFailure_ != 0) {
    file.pendingCode_ = file.readFailure_;
    file.readFailure_ = 0;
  }
  return file.pendingCode_;
}

void ioCheck(TextFile& file) {
  const int code = pendingIoCode(file);
  if (code == 0) return;
  file.pendingCode_ = 0;
  raise(code);
}

bool fileExists(const std::string& name) {
  std::error_code ec;
  const auto status = std::filesystem::status(name, ec);
  return !ec && std::filesystem::exists(status) && !std::filesystem::is_directory(status);
}

}  // namespace ham
