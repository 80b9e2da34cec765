// Whole-file reads and atomic whole-file writes for the files the program
// keeps for the user (pattern-set files, the autosave). Failures come back as
// a message; nothing is raised.
#pragma once

#include <string>
#include <string_view>

namespace ham {

// Reads the whole file at path into text. Returns "" on success, else
// "PATH: cannot read (REASON)" with text unchanged.
std::string readWholeFile(const std::string& path, std::string& text);

// Writes text as the whole file at path: first to the temporary file
// "PATH.tmp" in the same folder, handed to the disk, then renamed over path,
// so that path holds either its old or its new contents, never a part.
// Returns "" on success, else "PATH: cannot write (REASON)" after removing the
// temporary file.
std::string writeFileAtomically(const std::string& path, std::string_view text);

}  // namespace ham
