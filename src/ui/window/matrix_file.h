// The matrix file: nine lines of eight weight-matrix cells, the block that
// Save Matrix writes and Load Matrix reads.
#pragma once

#include <string>

namespace ham {

inline constexpr const char* kMatrixFileFilter = "Matrix(*.wmat1)|*.wmat1";
inline constexpr int kMatrixFileRows = 9;
inline constexpr int kMatrixFileColumns = 8;

// Writes cells cellIndex(i, j), i = 1..9, j = 1..8, of the weight matrix to
// path on the engine's uiFile: each value right-aligned in 7 characters and a
// blank, each line ended by CR LF. Replaces an existing file. Raises IoError
// on the first failed operation.
void saveMatrixFile(const std::string& path);

// Reads nine lines of eight integers from path into cells cellIndex(i, j) of
// the weight matrix, skipping the rest of each line; a file that ends early
// gives 0 for the missing values. Then sets matrixLoaded and prints the block
// to the log. Raises IoError: 2 for a missing file, 106 for a value that is
// not an integer (that cell receives 0, the cells before it keep their new
// values, the cells after it their old ones, matrixLoaded is left as it was).
void loadMatrixFile(const std::string& path);

}  // namespace ham
