// Reading the two pattern files back into a set (Import), strictly in the
// layout writePatternFiles gives: per pattern (length - 1) div 16 + 1 lines
// of min(length, 16) values, each 0 or 1 (0 in the fill past the length),
// values separated by blanks; then the line "9999" and nothing but blank
// lines.
#pragma once

#include <string>

#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

// Reads the A patterns from aPath and the B patterns from bPath for a set
// with sides a and b into set (its sides become a and b). Returns the first
// problem, "FILE:LINE: WHAT", "FILE: WHAT" (a file that ends early, a pattern
// count that differs from the A file's, a side that is not valid) or the
// read's failure "FILE: cannot read (REASON)", with set unchanged. In the
// classic shape element 9 must be the parity of elements 1 to 8.
Status importPatternFiles(const std::string& aPath, const std::string& bPath, const PatternShape& a,
                               const PatternShape& b, PatternSet& set);

}  // namespace ham
