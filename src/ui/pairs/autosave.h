// The autosave of the pairs: the active set written to one pattern-set file
// after every change, and read back at the next start, so that no end of the
// program (Exit, closing the window, the guard, the engine's stop, a crash)
// loses them. The caller picks the path (the desktop program: a file in the
// user's data folder).
//
// autosavePatterns belongs after every command that changes a pair or the
// set: Add, Update, Delete and Reset (Button1Click, Button3Click,
// Button2Click, Button9Click), a set loaded, imported or made new
// (installPatternSet), every edit of a bitmap set, and Undo and Redo. Next,
// Previous, Solve, Predict and the matrix commands change no pair.
#pragma once

#include <string>
#include <string_view>

#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace ham {

// The autosave's file name for a working folder (its full path): one file a
// folder, "pairs-autosave-" and 16 hex digits of a hash of the path, so that
// pairs made in one folder are offered again in that folder only.
std::string autosaveFileName(std::string_view workingFolder);

// Writes activePatternSet() to path as a pattern-set file, atomically, first
// creating the folders of path that are missing. Returns the failure
// "PATH: cannot write (REASON)" when it cannot.
Status autosavePatterns(const std::string& path);

// Reads the autosave at path into set. No file at path is no error: set
// becomes the empty classic set. Returns the problem of a file that cannot
// be read or is no valid pattern-set file (as readPatternSetFile), with set
// unchanged.
Status readAutosave(const std::string& path, PatternSet& set);

}  // namespace ham
