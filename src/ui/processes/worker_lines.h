// The lines a parent and its worker processes exchange, and the loop of a
// worker: the parent gives an item as the line "ITEM", the worker answers
// with the line "ITEM RESULT". The same lines on every system, whether the
// worker is a forked copy or the program started again.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <utility>

namespace ham {

// Fills up to size bytes at bytes and returns how many: 0 at the end of the
// input, below 0 when it cannot be read.
using ReadBytes = std::function<long(char* bytes, std::size_t size)>;
// Sends all of text; false when the other end is gone.
using WriteText = std::function<bool(const std::string& text)>;
// The result of item i; it holds no line end.
using ItemWork = std::function<std::string(std::size_t)>;
// The work of a worker started as a program, from its first line.
using PrepareWork = std::function<ItemWork(const std::string& workLine)>;

// Whole lines out of bytes that arrive in pieces.
class LineBuffer {
 public:
  // Adds the size bytes at bytes to the text not yet taken.
  void append(const char* bytes, std::size_t size) { pending_.append(bytes, size); }
  // Moves the next whole line, without its "\n", into line; false while no
  // whole line has arrived.
  bool take(std::string& line);

 private:
  std::string pending_;
  std::size_t searched_ = 0;  // pending_ holds no "\n" before this
};

// The line that gives a worker item: "ITEM\n".
std::string itemLine(std::size_t item);

// The line with which a worker answers item: "ITEM RESULT\n".
std::string answerLine(std::size_t item, const std::string& result);

// Reads an answer line (without its "\n") into item and result; false when
// the line is not one.
bool readAnswerLine(const std::string& line, std::size_t& item, std::string& result);

// Reads whole lines through read.
class LineReader {
 public:
  explicit LineReader(ReadBytes read) : read_(std::move(read)) {}
  // The next line, without its "\n", in line; false at the end of the input
  // (a last line without "\n" is dropped) or when it cannot be read.
  bool next(std::string& line);

 private:
  ReadBytes read_;
  LineBuffer buffer_;
};

// What a worker does with its items: answers every item line from input
// with answerLine(item, work(item)) through write, until the input ends or
// cannot be read.
// Returns false when a line is not an item line or an answer cannot be sent;
// what work raises passes through.
bool serveItems(LineReader& input, const WriteText& write, const ItemWork& work);

// What a worker started as a program does with its input: turns the first
// line, the work line, into the work with prepare, then serves the items
// that follow (serveItems). Returns false when there is no work line or
// serveItems fails; what prepare or the work raises passes through.
bool serveWorker(LineReader& input, const WriteText& write, const PrepareWork& prepare);

}  // namespace ham
