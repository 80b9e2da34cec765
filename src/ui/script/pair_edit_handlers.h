// The runner's edits of the pairs and their undo: "newset A B", "addpair
// A-BITS B-BITS", "setpair K A-BITS B-BITS", "delpair K", "undo" and "redo".
// Patterns are written as the pattern-set file writes them.
#pragma once

#include "ui/script/script_line.h"

namespace ham {

// "newset A B": a new empty set, each side a length ("35") or a grid
// ("5x7"); A 9 and B 9 without grids is the empty classic table.
Status newSet(const ScriptLine& line, Runner& runner);

// "addpair A-BITS B-BITS": the pair as the new last pair of the active set,
// made current. "setpair K A-BITS B-BITS": the pair stored over pair K.
// "delpair K": pair K deleted as Delete deletes the current one. Words that
// do not fit the command or the active set's shapes stop the script; a K
// that is no pair in use, or a full set, gives the error report on stderr,
// changes nothing and marks the exit status (fileFailed).
Status addPairLine(const ScriptLine& line, Runner& runner);
Status setPairLine(const ScriptLine& line, Runner& runner);
Status deletePairLine(const ScriptLine& line, Runner& runner);

// "undo" and "redo": take back (do again) the latest change to the pairs,
// whichever command made it; nothing to undo (redo) changes nothing.
Status undoPairs(const ScriptLine& line, Runner& runner);
Status redoPairs(const ScriptLine& line, Runner& runner);

// "setuplengths": writes the active set's lengths as A Len and B Len into
// the working folder's setup file (writeSetupLengths), as the desktop
// program offers after New Set and Load Pairs. What keeps it from writing
// gives the error report on stderr and marks the exit status (fileFailed).
Status setupLengths(const ScriptLine& line, Runner& runner);

}  // namespace ham
