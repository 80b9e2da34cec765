#include "output/stop.h"

#include <cstdlib>
#include <utility>

#include "output/log_channel.h"

namespace ham {

TextFile resultsFile;

namespace {

std::function<void(int)> processEndHook;

}  // namespace

void setProcessEndHook(std::function<void(int)> hook) { processEndHook = std::move(hook); }

void endProcess(int exitCode) {
  flushAllFiles();
  clearPendingLine();
  if (processEndHook) processEndHook(exitCode);
  std::exit(exitCode);
}

void stopProgram() {
  memoLine("PROGRAM DONE");
  writeText(resultsFile, "PROGRAM DONE");
  writeLine(resultsFile);
  flushFile(resultsFile);
  endProcess(0);
}

}  // namespace ham
