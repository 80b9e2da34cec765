#include "engine/training/reports.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "output/discard.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/report_sink.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {

IntFieldTexts detail::elementTexts(6);
IntFieldTexts detail::cellTexts(5);

// The log text of a matrix report's rows: per row its cells (value in 5 and
// two blanks) and one more blank, then a line holding one blank, each line
// ended by '\n'. The report runs after every presentation step while few
// cells change, so the text is kept with the values it shows: a row whose
// values are those shown is passed over, a changed cell whose text keeps its
// length is written over in place, and only a cell text of another length
// (or other dimensions) makes the whole text again. Where each line ends is
// kept with the text, so the log pane need not search for it, and each text
// is a numbered piece of lines that tells which lines changed since the last,
// so the log pane need keep only those.
class detail::MatrixLogText {
 public:
  // Brings the text up to m's values.
  void update(const Matrix& m, std::int32_t rows, std::int32_t cols) {
    const bool inPlace = rows == rows_ && cols == cols_ && engine.aLen == stride_ && updateInPlace(m);
    if (!inPlace) rebuild(m, rows, cols);
    madeFrom_ = inPlace ? piece_ : 0;
    piece_ = newPieceNumber();
  }
  std::string_view text() const { return text_; }
  // What the log pane can know of the text beyond its bytes.
  KnownLines known() const { return {lineEnds_, piece_, madeFrom_, changedLines_}; }

 private:
  static constexpr std::size_t kCellGap = 2;    // the blanks after each value
  static constexpr std::size_t kCellWidth = 5;  // the usual length of a value's text

  // True when the n values at a and at b are equal: rows are short, so the
  // loop is inlined rather than calling memcmp for every row of every step.
  static bool sameValues(const std::int32_t* a, const std::int32_t* b, std::size_t n) {
    std::uint32_t differ = 0;
    for (std::size_t i = 0; i < n; ++i) differ |= static_cast<std::uint32_t>(a[i] ^ b[i]);
    return differ == 0;
  }

  // The values of row r (1..rows_), contiguous in the matrix.
  static const std::int32_t* rowValues(const Matrix& m, std::int32_t r) { return &m[cellIndex(r, 1)]; }

  // Brings the text up to m's values; false when a cell's text would change
  // its length (the text is then partly updated and must be made again).
  bool updateInPlace(const Matrix& m) {
    const auto cols = static_cast<std::size_t>(cols_);
    char* const text = text_.data();
    std::fill(changedLines_.begin(), changedLines_.end(), std::uint8_t{0});
    for (std::int32_t r = 1; r <= rows_ && cols > 0; ++r) {
      const std::int32_t* values = rowValues(m, r);
      const std::size_t first = static_cast<std::size_t>(r - 1) * cols;
      std::int32_t* shown = shown_.data() + first;
      if (sameValues(values, shown, cols)) continue;
      changedLines_[2 * static_cast<std::size_t>(r - 1)] = 1;  // the row's line; the blank line after it stays
      for (std::size_t c = 0; c < cols; ++c) {
        if (values[c] == shown[c]) continue;
        char cell[kMaxIntText];
        const auto length = static_cast<std::size_t>(cellTexts.append(cell, values[c]) - cell);
        if (length != length_[first + c]) return false;
        char* const at = text + offset_[first + c];
        if (length == kCellWidth) {
          std::memcpy(at, cell, kCellWidth);  // a fixed-size move, no call
        } else {
          std::memcpy(at, cell, length);
        }
        shown[c] = values[c];
      }
    }
    return true;
  }

  void rebuild(const Matrix& m, std::int32_t rows, std::int32_t cols) {
    rows_ = std::max(rows, 0);
    cols_ = std::max(cols, 0);
    stride_ = engine.aLen;
    const std::size_t cells = static_cast<std::size_t>(rows_) * static_cast<std::size_t>(cols_);
    shown_.resize(cells);
    offset_.resize(cells);
    length_.resize(cells);
    text_.resize(cells * (kMaxIntText + kCellGap) + static_cast<std::size_t>(rows_) * 4);
    lineEnds_.clear();
    char* out = text_.data();
    std::size_t k = 0;
    for (std::int32_t r = 1; r <= rows_; ++r) {
      const std::int32_t* values = cols_ > 0 ? rowValues(m, r) : nullptr;
      for (std::int32_t c = 0; c < cols_; ++c, ++k) {
        shown_[k] = values[c];
        offset_[k] = static_cast<std::uint32_t>(out - text_.data());
        char* end = cellTexts.append(out, values[c]);
        length_[k] = static_cast<std::uint8_t>(end - out);
        std::memcpy(end, "   ", kCellGap);
        out = end + kCellGap;
      }
      std::memcpy(out, " \n \n", 4);
      lineEnds_.push_back(static_cast<std::uint32_t>(out + 2 - text_.data()));
      lineEnds_.push_back(static_cast<std::uint32_t>(out + 4 - text_.data()));
      out += 4;
    }
    text_.resize(static_cast<std::size_t>(out - text_.data()));
    changedLines_.assign(lineEnds_.size(), 1);
  }

  std::int32_t rows_ = -1;
  std::int32_t cols_ = -1;
  std::int32_t stride_ = -1;
  std::vector<std::int32_t> shown_;     // the value each cell's text shows
  std::vector<std::uint32_t> offset_;   // where each cell's text starts
  std::vector<std::uint8_t> length_;    // its length, blanks not counted
  std::vector<std::uint32_t> lineEnds_;
  std::string text_;
  // The text's piece number, the one it was made from in place (0 after a
  // rebuild), and per line whether it changed then.
  std::uint64_t piece_ = 0;
  std::uint64_t madeFrom_ = 0;
  std::vector<std::uint8_t> changedLines_;
};


detail::MatrixLogText detail::matrixLogText;

using detail::cellTexts;
using detail::elementTexts;
using detail::matrixLogText;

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
  // The integer in the width of texts, followed by `after` (a few blanks,
  // put byte by byte: a call to copy them would cost more than they do).
  void addInt(IntFieldTexts& texts, std::int32_t value, std::string_view after) {
    if (used_ + kMaxIntText + after.size() > sizeof buffer_) flush();
    char* end = texts.append(buffer_ + used_, value);
    for (const char blank : after) *end++ = blank;
    used_ = static_cast<std::size_t>(end - buffer_);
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


void logMatrixRows(const Matrix& m, std::int32_t rows, std::int32_t cols) {
  matrixLogText.update(m, rows, cols);
  memoLines(matrixLogText.text(), matrixLogText.known());
}

// Elements 1..n of v, each in 6 characters and a blank, and one more blank.
void addVector(RowText& text, const Vector& v, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) text.addInt(elementTexts, v[i], " ");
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
    for (std::int32_t c = 1; c <= cols; ++c) line.addInt(cellTexts, m[cellIndex(r, c)], "  ");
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
