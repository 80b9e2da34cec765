#include "output/stop.h"

#include <cstdio>
#include <cstdlib>
#include <utility>

#include "output/errors.h"
#include "output/log_channel.h"
#include "output/report_sink.h"

namespace ham {

TextFile resultsFile;

namespace {

std::function<void(int)> processEndHook;

}  // namespace

void setProcessEndHook(std::function<void(int)> hook) { processEndHook = std::move(hook); }

void endProcess(int exitCode) {
  // No command is left to report a failed hand-over to; standard error is.
  if (const int code = TextFile::flushAll(); code != 0) {
    std::fprintf(stderr, "%s\n", errorReportText(ioErrorMessage(code)).c_str());
  }
  clearPendingLine();
  if (processEndHook) processEndHook(exitCode);
  std::exit(exitCode);
}

void stopProgram() {
  // The log has its line even when the results file cannot take it.
  memoLine("PROGRAM DONE");
  resultsLine("PROGRAM DONE");
  resultsFile.flush();
  endProcess(0);
}

}  // namespace ham
