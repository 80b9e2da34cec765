#include "output/log_channel.h"

#include <algorithm>

#include "output/discard.h"

namespace ham {
namespace {

LogPane* logPane = nullptr;
std::string pending;

}  // namespace

void LogPane::appendLines(std::string_view lines) {
  forEachEndedLine(lines, [this](std::string_view line) { appendLine(line); });
}

void bindLogPane(LogPane* pane) { logPane = pane; }

void unbindLogPane(const LogPane* pane) {
  if (logPane == pane) logPane = nullptr;
}

void memoAppend(std::string_view text) {
  if (!outputDiscarded()) pending.append(text);
}

void memoLine(std::string_view text) {
  if (outputDiscarded()) return;
  if (pending.empty()) {  // the usual case: the line needs no gathering
    if (logPane != nullptr) logPane->appendLine(text);
    return;
  }
  pending.append(text);
  if (logPane != nullptr) logPane->appendLine(pending);
  pending.clear();  // keeps its capacity, so steady logging does not allocate
}

void memoLines(std::string_view lines) {
  if (!pending.empty() && !lines.empty()) {
    const std::size_t end = std::min(lines.find('\n'), lines.size() - 1);
    memoLine(lines.substr(0, end));
    lines.remove_prefix(end + 1);
  }
  if (logPane != nullptr && !lines.empty()) logPane->appendLines(lines);
}

const std::string& pendingLine() { return pending; }

void clearPendingLine() { pending.clear(); }

}  // namespace ham
