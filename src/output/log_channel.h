// The log channel: text is gathered in the pending line by any number of
// appends and emitted to the log pane as one whole line.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace ham {

// What the writer of a piece of several lines knows of them besides their
// text, so that a pane need not find it out.
struct KnownLines {
  // Where each line ends: the offset just past its '\n', one per line, in
  // order; empty when not known.
  std::span<const std::uint32_t> ends = {};
  // The piece's number, from newPieceNumber(); 0 for none.
  std::uint64_t piece = 0;
  // When not 0 (and ends given): the number of the piece this one was made
  // from, which has as many lines. `changed` has an entry per line, nonzero
  // for a line that may differ from the line in its place there; every other
  // line is the same as that line.
  std::uint64_t madeFrom = 0;
  std::span<const std::uint8_t> changed = {};
};

// A number for a new piece of lines (KnownLines::piece), none given before in
// this process.
std::uint64_t newPieceNumber();

// The screen side of the log: a list of lines that only grows at its end.
class LogPane {
 public:
  virtual ~LogPane() = default;
  // Adds line as the new last line of the pane.
  virtual void appendLine(std::string_view line) = 0;
  // Adds several lines, each ended by '\n' in lines (which holds no other
  // line end), as if appendLine took them in turn; known tells what their
  // writer knows of them. A pane that can take the lines in one piece
  // overrides this.
  virtual void appendLines(std::string_view lines, const KnownLines& known);
  // appendLines with nothing known but the text.
  void appendLines(std::string_view lines) { appendLines(lines, {}); }
};

// Calls take with each line of lines, each ended by '\n' there, without its
// '\n'; text after the last '\n' is not taken.
template <typename Take>
void forEachEndedLine(std::string_view lines, Take&& take) {
  for (std::size_t end = lines.find('\n'); end != std::string_view::npos; end = lines.find('\n')) {
    take(lines.substr(0, end));
    lines.remove_prefix(end + 1);
  }
}

// Connects the log channel to a pane (nullptr disconnects: emitted lines are
// then dropped). The pane must outlive its binding.
void bindLogPane(LogPane* pane);

// Disconnects the log channel from pane if that is the pane it is connected
// to; does nothing otherwise.
void unbindLogPane(const LogPane* pane);

// Appends text to the pending line; emits nothing. Both do nothing at all
// while output is discarded (output/discard.h).
void memoAppend(std::string_view text);

// Appends text to the pending line, emits the whole pending line as a new
// last line of the pane, and empties the pending line.
void memoLine(std::string_view text = {});

// Emits several whole lines, each ended by '\n' in lines: the first joined to
// the pending line as memoLine would, the rest as they are; the pending line
// is then empty. known as LogPane::appendLines takes it (it no longer holds
// when a pending line is joined, and is then dropped).
void memoLines(std::string_view lines, const KnownLines& known = {});

// The text appended since the last emitted line.
const std::string& pendingLine();

// Empties the pending line without emitting it (the shutdown does this).
void clearPendingLine();

// The log channel's process-wide state, for this module alone.
namespace detail {
// The pane lines go to: set by bindLogPane, reset to none by bindLogPane(nullptr)
// and by unbindLogPane of the pane bound.
extern LogPane* boundLogPane;
// The line being gathered: grown by memoAppend, emitted and emptied by
// memoLine and memoLines, emptied unemitted by clearPendingLine.
extern std::string pendingLogLine;
}  // namespace detail

}  // namespace ham
