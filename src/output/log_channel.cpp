#include "output/log_channel.h"

#include <algorithm>

#include "output/discard.h"

namespace ham {

LogPane* detail::boundLogPane = nullptr;
std::string detail::pendingLogLine;

using detail::boundLogPane;
using detail::pendingLogLine;

std::uint64_t newPieceNumber() {
  static std::uint64_t last = 0;
  return ++last;
}

void LogPane::appendLines(std::string_view lines, const KnownLines&) {
  forEachEndedLine(lines, [this](std::string_view line) { appendLine(line); });
}

void bindLogPane(LogPane* pane) { boundLogPane = pane; }

void unbindLogPane(const LogPane* pane) {
  if (boundLogPane == pane) boundLogPane = nullptr;
}

void memoAppend(std::string_view text) {
  if (!outputDiscarded()) pendingLogLine.append(text);
}

void memoLine(std::string_view text) {
  if (outputDiscarded()) return;
  if (pendingLogLine.empty()) {  // the usual case: the line needs no gathering
    if (boundLogPane != nullptr) boundLogPane->appendLine(text);
    return;
  }
  pendingLogLine.append(text);
  if (boundLogPane != nullptr) boundLogPane->appendLine(pendingLogLine);
  pendingLogLine.clear();  // keeps its capacity, so steady logging does not allocate
}

void memoLines(std::string_view lines, const KnownLines& known) {
  if (!pendingLogLine.empty() && !lines.empty()) {
    // The first line joins the pending one; what was known of the lines no
    // longer fits the rest, which the pane then takes as plain text.
    const std::size_t end = std::min(lines.find('\n'), lines.size() - 1);
    memoLine(lines.substr(0, end));
    lines.remove_prefix(end + 1);
    if (boundLogPane != nullptr && !lines.empty()) boundLogPane->appendLines(lines, {});
    return;
  }
  if (boundLogPane != nullptr && !lines.empty()) boundLogPane->appendLines(lines, known);
}

const std::string& pendingLine() { return pendingLogLine; }

void clearPendingLine() { pendingLogLine.clear(); }

}  // namespace ham
