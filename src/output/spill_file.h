// The log pane's spill file: a temporary file that has no name in the file
// system (or loses it when closed), written and read at given offsets. One
// implementation per system: spill_file_posix.cpp, spill_file_windows.cpp.
#pragma once

#include <cstddef>
#include <cstdint>

namespace ham {

// A spill file's handle on its system; kNoSpillFile for none.
using SpillFile = std::intptr_t;
inline constexpr SpillFile kNoSpillFile = -1;

// Makes a spill file in the temporary folder ($TMPDIR, else /tmp; on Windows
// the folder GetTempPath names), open for reading and writing. The caller
// owns it and closes it with closeSpillFile. Raises CommandError carrying
// the system's error code and the folder when it cannot be made (or there
// is no temporary folder: temporaryFolder).
SpillFile makeSpillFile();

// Writes size bytes of data to file at offset. Raises CommandError, "WHAT:
// REASON" with the system's error code, when they cannot all be written.
void writeSpill(SpillFile file, const char* data, std::size_t size, std::uint64_t offset, const char* what);

// Reads size bytes at offset of file into data. Raises CommandError as
// writeSpill when they cannot all be read.
void readSpill(SpillFile file, char* data, std::size_t size, std::uint64_t offset, const char* what);

// Closes file; the system removes it then.
void closeSpillFile(SpillFile file);

}  // namespace ham
