// Writes pairs to the two pattern files that the training run reads.
#pragma once

#include <span>
#include <string>

#include "output/text_file.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_table.h"

namespace ham {

inline constexpr const char* kAPatternFileName = "adata100.dat";
inline constexpr const char* kBPatternFileName = "bdata100.dat";

// Writes elements 1..length (1..128) of one pattern in the layout the engine
// reads for that length: (length - 1) div 16 + 1 lines of min(length, 16)
// values, each right-aligned in 8 characters, each line ended by CR LF; the
// last line of a pattern longer than 16 is filled up with 0. Raises IoError.
void writePattern(TextFile& file, std::span<const std::int32_t> elements, std::int32_t length);

// Creates the file name on the engine's uiFile (replacing an earlier one) and
// writes rows 1..count, each as its nine elements in fields of 8 characters on
// one line, then the line "9999", and closes it. Raises IoError on the first
// failed operation, leaving the file partly written.
void writePatternFile(const std::string& name, const std::array<PatternRow, kTableRows + 1>& rows,
                      std::int32_t count);

// Writes the set's A patterns to aName and its B patterns to bName, each file
// as writePatternFile does but with writePattern for the side's length: the
// files Solve trains on for that set (for the classic set, byte for byte those
// of writePatternFile). Raises IoError like writePatternFile.
void writePatternFiles(const PatternSet& set, const std::string& aName, const std::string& bName);

}  // namespace ham
