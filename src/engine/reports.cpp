#include "engine/reports.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "output/formats.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {
namespace {

// Gathers a log line's text on the stack and hands it to the pending line in
// large pieces, so a long row costs one append instead of one per value.
class LogText {
 public:
  void add(std::string_view text) {
    if (used_ + text.size() > sizeof buffer_) flush();
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  void flush() {
    memoAppend(std::string_view(buffer_, used_));
    used_ = 0;
  }
  // Emits the pending line with the gathered text and `last` at its end.
  void endLine(std::string_view last) {
    add(last);
    memoLine(std::string_view(buffer_, used_));
    used_ = 0;
  }

 private:
  char buffer_[2048];
  std::size_t used_ = 0;
};

// The log text of a matrix cell, value in 5 and two blanks. The matrix
// report runs after every presentation step while few cells change, so each
// cell keeps the text of the value it last showed and is formatted again only
// when its value differs.
class CellTextCache {
 public:
  std::string_view text(std::int32_t cell, std::int32_t value) {
    Entry& entry = entries_[static_cast<std::uint32_t>(cell) % entries_.size()];
    if (!entry.valid || entry.value != value) {
      const NumberText number = intText(value, 5);
      entry.length = static_cast<std::uint8_t>(number.view().size() + 2);
      std::memcpy(entry.text, number.view().data(), number.view().size());
      std::memcpy(entry.text + number.view().size(), "  ", 2);
      entry.value = value;
      entry.valid = true;
    }
    return {entry.text, entry.length};
  }

 private:
  struct Entry {
    std::int32_t value = 0;
    bool valid = false;
    std::uint8_t length = 0;
    char text[14] = {};  // at most eleven characters of value and two blanks
  };
  std::array<Entry, kMatrixCells + 1> entries_{};
};

CellTextCache cellTexts;

void logMatrixRows(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  LogText line;
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      const std::int32_t cell = cellIndex(r, c);
      line.add(cellTexts.text(cell, m[cell]));
    }
    line.endLine(" ");
    line.endLine(" ");
  }
}

void fileMatrixHeader() {
  writeText(resultsFile, kMatrixHeader);
  writeLine(resultsFile);
}

}  // namespace

void fileVector(const Vector& v, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) {
    writeInt(resultsFile, v[i], 6);
    writeChar(resultsFile, ' ');
  }
  writeChar(resultsFile, ' ');
}

void logVector(const Vector& v, std::int32_t n) {
  LogText text;
  for (std::int32_t i = 1; i <= n; ++i) {
    text.add(intText(v[i], 6));
    text.add(" ");
  }
  text.add(" ");
  text.flush();
}

void fileMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  fileMatrixHeader();
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      writeInt(resultsFile, m[cellIndex(r, c)], 5);
      writeText(resultsFile, "  ");
    }
    writeLine(resultsFile);
    writeLine(resultsFile);
  }
}

void logMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  memoLine(kMatrixHeader);
  logMatrixRows(m, rows, cols);
}

void splitMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  fileMatrixHeader();
  logMatrixRows(m, rows, cols);
}

}  // namespace ham
