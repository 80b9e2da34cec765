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
bool savePairs(const ScriptLine& line, Runner& runner, std::string& problem);
bool loadPairs(const ScriptLine& line, Runner& runner, std::string& problem);

// "pairs" prints the active set: the line "pairs A-HEADER B-HEADER rows N",
// then "K APATTERN BPATTERN" for each pair k, as the pattern-set file writes
// them.
bool printPairs(const ScriptLine& line, Runner& runner, std::string& problem);

}  // namespace ham
