#include "output/log_channel.h"

#include "output/discard.h"

namespace ham {
namespace {

LogPane* logPane = nullptr;
std::string pending;

}  // namespace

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

const std::string& pendingLine() { return pending; }

void clearPendingLine() { pending.clear(); }

}  // namespace ham
