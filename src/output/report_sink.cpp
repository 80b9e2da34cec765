/*
 * Routes report text to the results file, the log or both, as the Channels value says. A line is
 * its text followed by a separate line end, and nothing is written while outputDiscarded() is
 * true.
 */
#include "output/report_sink.h"

#include "output/discard.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/results_file.h"

namespace ham {
namespace {

// Both tests work by exclusion, so a value that is neither Results nor Log passes both.
bool toLog(Channels to) { return to != Channels::Results; }
bool toResults(Channels to) { return to != Channels::Log; }

}  // namespace

// The results file comes first, so a write that fails leaves the log as it
// was.
void reportText(Channels to, std::string_view text) {
  if (outputDiscarded()) return;
  if (toResults(to)) resultsFile.writeText(text);
  if (toLog(to)) memoAppend(text);
}

void endReportLine(Channels to) {
  if (outputDiscarded()) return;
  if (toResults(to)) resultsFile.writeLine();
  if (toLog(to)) memoLine();
}

void reportLine(Channels to, std::string_view text) {
  reportText(to, text);
  endReportLine(to);
}

void resultsLine(std::string_view text) { reportLine(Channels::Results, text); }

// Nothing is put between label and value here, so label must carry any separator itself.
void resultsLine(std::string_view label, std::int32_t value) {
  if (outputDiscarded()) return;
  resultsFile.writeText(label);
  writeInt(resultsFile, value);
  resultsFile.writeLine();
}

void resultsLine(std::string_view label, double value) {
  if (outputDiscarded()) return;
  resultsFile.writeText(label);
  writeReal(resultsFile, value);
  resultsFile.writeLine();
}

}  // namespace ham
