#include "engine/reports.h"

#include <array>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "output/discard.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/report_sink.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {
namespace {

// Gathers a line's text on the stack and hands it to its channels in large
// pieces, so a long row costs one hand-over instead of one per value.
class RowText {
 public:
  explicit RowText(Channels to) : to_(to) {}

  // Gathers text; a text longer than the whole buffer goes to the channel
  // directly, after what was gathered before it.
  void add(std::string_view text) {
    if (used_ + text.size() > sizeof buffer_) {
      flush();
      if (text.size() > sizeof buffer_) {
        reportText(to_, text);
        return;
      }
    }
    std::memcpy(buffer_ + used_, text.data(), text.size());
    used_ += text.size();
  }
  // The integer right-aligned in width, followed by `after`.
  void addInt(std::int32_t value, int width, std::string_view after) {
    if (used_ + kMaxIntText > sizeof buffer_) flush();
    used_ = static_cast<std::size_t>(appendInt(buffer_ + used_, value, width) - buffer_);
    add(after);
  }
  void flush() {
    const std::string_view text(buffer_, used_);
    used_ = 0;
    reportText(to_, text);
  }
  // Ends the channels' open line with the gathered text and `last`.
  void endLine(std::string_view last) {
    add(last);
    const std::string_view text(buffer_, used_);
    used_ = 0;
    reportLine(to_, text);
  }

 private:
  Channels to_;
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
      char* end = appendInt(entry.text, value, 5);
      std::memcpy(end, "  ", 2);
      entry.length = static_cast<std::uint8_t>(end - entry.text + 2);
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
    char text[13] = {};  // at most eleven characters of value and two blanks
  };
  std::array<Entry, kMatrixCells + 1> entries_{};
};

CellTextCache cellTexts;

void logMatrixRows(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  RowText line(Channels::Log);
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      const std::int32_t cell = cellIndex(r, c);
      line.add(cellTexts.text(cell, m[cell]));
    }
    line.endLine(" ");
    line.endLine(" ");
  }
}

// Elements 1..n of v, each in 6 characters and a blank, and one more blank.
void addVector(RowText& text, const Vector& v, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) text.addInt(v[i], 6, " ");
  text.add(" ");
  text.flush();
}

void fileMatrixHeader() { resultsLine(kMatrixHeader); }

}  // namespace

void reportVector(Channels to, const Vector& v, std::int32_t n) {
  if (outputDiscarded()) return;
  RowText text(to);
  addVector(text, v, n);
}

void fileVector(const Vector& v, std::int32_t n) { reportVector(Channels::Results, v, n); }

void logVector(const Vector& v, std::int32_t n) { reportVector(Channels::Log, v, n); }

void fileMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  if (outputDiscarded()) return;
  fileMatrixHeader();
  RowText line(Channels::Results);
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) line.addInt(m[cellIndex(r, c)], 5, "  ");
    line.endLine("");
    endReportLine(Channels::Results);
  }
}

void logMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  if (outputDiscarded()) return;
  memoLine(kMatrixHeader);
  logMatrixRows(m, rows, cols);
}

void splitMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  if (outputDiscarded()) return;
  fileMatrixHeader();
  logMatrixRows(m, rows, cols);
}

}  // namespace ham
