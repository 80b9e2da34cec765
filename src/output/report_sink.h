// One place where the reports write their text: to the results file's open
// line, to the log's pending line, or to both with the same text. While
// output is discarded (output/discard.h) every function here does nothing.
#pragma once

#include <cstdint>
#include <string_view>

namespace ham {

enum class Channels { Results, Log, Both };

// Continues the open line of the channels with text. Raises IoError when the
// results file cannot take it; the log is then left as it was.
void reportText(Channels to, std::string_view text);

// Ends the open line of the channels: CR LF in the results file, the pending
// line emitted to the log pane. Raises like reportText.
void endReportLine(Channels to);

// Text and the line end: reportText, then endReportLine.
void reportLine(Channels to, std::string_view text);

// A whole results-file line: the text, or a label and a value in the
// default format. Raises IoError when the results file cannot take it.
void resultsLine(std::string_view text);
void resultsLine(std::string_view label, std::int32_t value);
void resultsLine(std::string_view label, double value);

}  // namespace ham
