#include "output/stop.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "output/errors.h"
#include "output/log_channel.h"
#include "output/report_sink.h"

namespace ham {
namespace {

std::function<void(int)> processEndHook;
std::function<void(const std::string&)> stopNoticeHook;

}  // namespace

void setProcessEndHook(std::function<void(int)> hook) { processEndHook = std::move(hook); }

void setStopNoticeHook(std::function<void(const std::string&)> hook) { stopNoticeHook = std::move(hook); }

void endProcess(int exitCode) {
  // No command is left to report a failed hand-over to; standard error is.
  if (const int code = TextFile::flushAll(); code != 0) {
    std::fprintf(stderr, "%s\n", errorReportText(ioErrorMessage(code)).c_str());
  }
  clearPendingLine();
  if (processEndHook) processEndHook(exitCode);
  std::exit(exitCode);
}

void stopProgram(Channels to, std::initializer_list<std::string> reason) {
  std::string notice;
  for (const std::string& line : reason) {
    reportLine(to, line);
    notice += (notice.empty() ? "" : "\n") + line;
  }
  // The log has its line even when the results file cannot take it.
  memoLine("PROGRAM DONE");
  resultsLine("PROGRAM DONE");
  TextFile::flushAllOrRaise();
  if (stopNoticeHook) stopNoticeHook(notice);
  endProcess(0);
}

}  // namespace ham
