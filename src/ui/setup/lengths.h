// The setup file's A Len and B Len against a set's lengths: the check Solve
// makes before it trains on a bitmap set, the offer to write the set's
// lengths into the file, and the warning for a B Len above A Len.
#pragma once

#include <cstdint>
#include <string>

#include "output/status.h"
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

// Writes the set's lengths as A Len and B Len into the setup file at path
// through the setup form: the file read (readSetupForm), the two values set,
// the whole form checked (checkSetupForm) and written (writeSetupForm), the
// other values and the W section kept. Returns why nothing was written: the
// file's or the form's problems, one a line, or the write's failure.
Status writeSetupLengths(const PatternSet& set, const std::string& path);

// The one-sentence warning for lengths whose B Len is greater than their A
// Len, "" otherwise: the matrix is addressed with A Len as its row stride, so
// cells of different rows overlap and such a set cannot all be learnt.
std::string strideWarning(std::int32_t aLen, std::int32_t bLen);

}  // namespace ham
