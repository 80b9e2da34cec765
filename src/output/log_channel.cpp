#include "output/log_channel.h"

#include <algorithm>

#include "output/discard.h"

namespace ham {

LogPane* detail::boundLogPane = nullptr;
std::string detail::pendingLogLine;

using detail::boundLogPane;
using detail::pendingLogLine;

void LogPane::appendLines(std::string_view lines, std::span<const std::uint32_t>) {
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

void memoLines(std::string_view lines, std::span<const std::uint32_t> ends) {
  if (!pendingLogLine.empty() && !lines.empty()) {
    // The first line joins the pending one; the ends given no longer fit the
    // rest, which the pane then finds itself.
    const std::size_t end = std::min(lines.find('\n'), lines.size() - 1);
    memoLine(lines.substr(0, end));
    lines.remove_prefix(end + 1);
    ends = {};
  }
  if (boundLogPane != nullptr && !lines.empty()) boundLogPane->appendLines(lines, ends);
}

const std::string& pendingLine() { return pendingLogLine; }

void clearPendingLine() { pendingLogLine.clear(); }

}  // namespace ham
