// The check Solve makes before it trains on a bitmap set: the setup file's
// A Len and B Len must be the set's lengths.
#pragma once

#include <string>

#include "ui/pairs/pattern_set.h"

namespace ham {

// The message for a setup file at path whose A Len or B Len differs from the
// set's lengths, or "" when both match. The two values are read as the engine
// reads them (readSetupForm) and nothing is written; a file that cannot be
// read, or whose A Len or B Len is not a whole number, gives "" too, so that
// the engine's own read of the file reports it as it always does.
std::string setupLengthMismatch(const PatternSet& set, const std::string& path);

// Raises CommandError with setupLengthMismatch's message when it is not "".
void requireSetupLengths(const PatternSet& set, const std::string& path);

}  // namespace ham
