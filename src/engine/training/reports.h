// The vector and weight-matrix reports. Every value is an integer right-
// aligned in a fixed field (6 in the vector reports, 5 in the matrix reports;
// a longer value pushes the rest of its line to the right). Matrix rows are
// the A index, columns the B index, cells found through cellIndex with the
// current aLen. Nothing is allocated per call. The results-file writes raise
// IoError when the channel fails, leaving what was written so far. While
// output is discarded (output/discard.h) each report returns at once.
#pragma once

#include <cstdint>

#include "engine/state/engine_record.h"
#include "output/formats.h"
#include "output/report_sink.h"

namespace ham {

// The texts the reports keep between calls, so that the thousands of reports
// of a run build no text twice; for this module alone. Each is filled by the
// reports that write through it, as they run, and none is ever reset: a kept
// number text stays right for its value, and the matrix text is checked
// against the values it shows at every report.
namespace detail {
extern IntFieldTexts elementTexts;  // vector elements, in 6
extern IntFieldTexts cellTexts;     // matrix cells, in 5
class MatrixLogText;
extern MatrixLogText matrixLogText;  // the log text of the last matrix report's rows
}  // namespace detail

// The header line of every weight-matrix report.
inline constexpr const char* kMatrixHeader = " ===== W Matrix ====== ";

// Continues the open line of the channels with elements 1..n of v, each in 6
// characters followed by a blank, and one more blank; ends no line.
void reportVector(Channels to, const Vector& v, std::int32_t n);

// Continues the results file's open line with elements 1..n of v, each in 6
// characters followed by a blank, and one more blank; ends no line.
void fileVector(const Vector& v, std::int32_t n);

// Appends the same text as fileVector to the log's pending line.
void logVector(const Vector& v, std::int32_t n);

// Results file: the header (ending the open line), then per row its values in
// 5 characters each followed by two blanks, the line end and an empty line.
void fileMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols);

// Log pane: the header line, then per row its values in 5 characters each
// followed by two blanks and one more blank, and a line holding one blank.
void logMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols);

// The header to the results file (ending its open line) and the rows of
// logMatrix to the log pane.
void splitMatrix(const Matrix& m, std::int32_t rows, std::int32_t cols);

}  // namespace ham
