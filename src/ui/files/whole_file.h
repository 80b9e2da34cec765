// Whole-file reads and careful whole-file writes for the files the program
// keeps for the user (pattern-set files, memory files, the setup form, the
// autosave, exports). Failures come back as a Status carrying the system's
// error code and the path; nothing is raised.
#pragma once

#include <string>
#include <string_view>
#include <system_error>

#include "output/status.h"

namespace ham {

// Reads the whole file at path into text. Returns the failure "PATH: cannot
// read (REASON)" with text unchanged when it cannot.
Status readWholeFile(const std::string& path, std::string& text);

// Writes text as the whole file at path, carefully: first to a temporary
// file of a name no other file has, in the same folder, with the permissions
// of the file it replaces (a new file gets the usual ones), handed to the
// disk; then it replaces path in one step (a rename, then the folder handed
// to the disk too; on Windows the system's replace call), so that path holds
// either its old or its new contents, never a part, whenever the process
// ends. A symbolic link is written through: the link stays and its target
// gets the new text. A file whose permissions allow nobody to write it is
// refused, and so is a folder. Returns the failure "PATH: cannot write
// (REASON)", with nothing of the temporary file left and path as it was,
// when it cannot (a read-only file's failure has no error code).
Status writeFileAtomically(const std::string& path, std::string_view text);

// The failure "PATH: cannot WHAT (REASON)" of path, REASON the text of error,
// with error's errno.
Status fileFailure(const std::string& path, const char* what, std::error_code error);

}  // namespace ham
