// Save Matrix and Load Matrix: the classic matrix file (nine lines of eight
// weight-matrix cells) and the memory file (ui/memory/memory_file.h) of any
// size.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/status.h"

namespace ham {

inline constexpr const char* kMatrixFileFilter = "Matrix(*.wmat1)|*.wmat1";
// The filter of Load Matrix's dialog: both files it reads, under one type.
inline constexpr const char* kLoadMatrixFilter = "Matrix and memory files(*.wmat1 *.hamm)|*.wmat1;*.hamm";
inline constexpr int kMatrixFileRows = 9;
inline constexpr int kMatrixFileColumns = 8;

using MatrixFileCells = std::array<std::int32_t, kMatrixFileRows * kMatrixFileColumns>;

// Writes cells cellIndex(i, j), i = 1..9, j = 1..8, of the weight matrix to
// path on the engine's uiFile: each value right-aligned in 7 characters and a
// blank, each line ended by CR LF. Replaces an existing file. Raises IoError
// on the first failed operation.
void saveMatrixFile(const std::string& path);

// Reads the text of a classic matrix file called fileName into cells (line i,
// value j at (i - 1) x 8 + j - 1), the whole file before any cell is used:
// nine lines of at least eight integers each (the values after the eighth are
// skipped, as are the lines after the ninth; a Ctrl-Z byte ends the text).
// Returns the first problem: "FILE:LINE: \"x\" is not a whole number",
// "FILE:LINE: the line holds 5 of 8 values", "FILE: the file ends after 2 of
// 9 lines"; cells are then unchanged.
Status parseMatrixFile(std::string_view text, const std::string& fileName, MatrixFileCells& cells);

// True when path names a memory file by its extension (".hamm").
bool isMemoryFilePath(std::string_view path);

// The filter of Save Matrix's dialog: both files, the memory file first when
// the active set is one that the classic file cannot hold whole.
std::string saveMatrixFilter();

// Save Matrix to path: a memory file when path ends in ".hamm", else the
// classic file as saveMatrixFile writes it. Returns the sentence that says
// what was saved. Raises CommandError, nothing written, when the classic file
// would drop weights of a bitmap set's matrix, when no matrix is held for a
// memory file, or when the memory file cannot be written; IoError as
// saveMatrixFile.
std::string saveMatrix(const std::string& path);

// Load Matrix from path, all or nothing: a memory file (told by its first
// line) sets the lengths, parameters, trained option and matrix, when its
// lengths fit the active set. A classic file goes through cellIndex with the
// current A Len; before any run or load (A Len 0) the setup file's values are
// read first, as the analyses' quiet runs read them, and stored as a run of
// that setup would store them. Then matrixLoaded is set and the block read is
// printed to the log. Returns the sentence that says what was loaded. Raises
// CommandError naming the file, the line and the value for any problem (the
// setup file's too), and naming the memory file when a bitmap set's lengths
// go beyond the classic file's nine rows of eight cells, with the matrix,
// the lengths and matrixLoaded unchanged.
std::string loadMatrix(const std::string& path);

}  // namespace ham
