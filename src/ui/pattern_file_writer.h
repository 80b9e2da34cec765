// Writes the table's rows in use to a pattern file for the training run.
#pragma once

#include <string>

#include "ui/pattern_table.h"

namespace ham {

inline constexpr const char* kAPatternFileName = "adata100.dat";
inline constexpr const char* kBPatternFileName = "bdata100.dat";

// Creates the file name on the engine's uiFile (replacing an earlier one) and
// writes rows 1..count, each as its nine elements in fields of 8 characters on
// one line, then the line "9999", and closes it. Raises IoError on the first
// failed operation, leaving the file partly written.
void writePatternFile(const std::string& name, const std::array<PatternRow, kTableRows + 1>& rows,
                      std::int32_t count);

}  // namespace ham
