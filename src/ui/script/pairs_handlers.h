// The runner's pattern-set commands: "savepairs PATH", "loadpairs PATH" and
// "pairs".
#pragma once

#include "ui/script/script_line.h"

namespace ham {

// "savepairs PATH" writes the active set to the file; "loadpairs PATH" makes
// the file's set the active one (installPatternSet). A file that cannot be
// written or read gives its message on stderr, leaves the pairs as they were
// and marks the exit status (fileFailed); the script goes on. PATH must
// be given.
Status savePairs(const ScriptLine& line, Runner& runner);
Status loadPairs(const ScriptLine& line, Runner& runner);

// "pairs" prints the active set: the line "pairs A-HEADER B-HEADER rows N",
// then "K APATTERN BPATTERN" for each pair k, as the pattern-set file writes
// them.
Status printPairs(const ScriptLine& line, Runner& runner);

}  // namespace ham
