// Paths as the program holds them (UTF-8 strings) turned into the file
// system's own paths.
#pragma once

#include <filesystem>
#include <string>

namespace ham {

// The file system's path for name. On Windows the text is read in the
// program's code page, UTF-8 by its manifest, as the narrow system calls
// (fopen) read it; elsewhere the bytes are the path.
std::filesystem::path systemPath(const std::string& name);

// The temporary folder ($TMPDIR, else /tmp; on Windows the folder
// GetTempPath names). Raises CommandError carrying the system's error code
// and the folder when there is none.
std::filesystem::path temporaryFolder();

}  // namespace ham
