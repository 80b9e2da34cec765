// The setup file: the dimensions and learning parameters of a training run
// and, in run mode 1, a weight matrix.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/engine_record.h"
#include "engine/state/setup_values.h"
#include "output/text_file.h"

namespace ham {

// The setup's limits: A Len and B Len lie in 1..kMaxSetupLength and their
// product is at most kMaxSetupCells, or the run stops; a UNITY outside
// 0..kMaxUnity is replaced.
inline constexpr std::int32_t kMaxSetupLength = 128;
inline constexpr std::int32_t kMaxSetupCells = 2700;
inline constexpr std::int32_t kMaxUnity = 1000;
// The setup file of the window's commands, in the working folder.
inline constexpr const char* kSetupFileName = "morv100gSetup.dat";

// Name of the file whose existence a simulation value of 1 requires.
inline constexpr const char* kSimulationFileName = "NUTEST.DAT";

// Reads the setup file called name (readSetupText), one value a line: run
// mode, MAX Presentations, A Len, B Len, simulation value, BETA, LIMIT,
// OPTION, UNITY, and in run mode 1 the W section into engine.matW. Stores the
// values in engine and echoes them to resultsFile, which must be open for
// writing. Stops the program (stopProgram) when the file is missing (a
// folder counts as missing), when A Len or B Len lies outside 1..128, when
// their product exceeds 2700, or when the simulation value is 1 and
// NUTEST.DAT is missing. An invalid OPTION becomes 1 and an invalid UNITY 10,
// each with a message. A value of lines 1 to 9 that does not convert keeps
// the field's previous value and raises IoError 106 where its line is read;
// any other failure of the file raises IoError. aLen and bLen are stored
// only once both have passed their checks, so an abandoned read leaves the
// previous ones.
void readSetup(const std::string& name);

// Reads a weight matrix of rows x columns values from file into matrix and
// echoes it to resultsFile after the line "W Matrix ". Each row takes
// (columns - 1) div 16 + 1 lines of the file; line k of a row holds the
// values of columns 16k + 1 .. min(16k + 16, columns), stored through
// cellIndex, and the rest of the line is ignored. The echo writes each file
// line's values, each followed by a blank, as one line, and an empty line
// after the last row. A token that does not convert stores 0 without error;
// the end of the file stores 0. Raises IoError when the file cannot be read or
// resultsFile cannot be written. Needs rows and columns in 1..128 and
// engine.aLen, the stride of cellIndex, in 0..128: every cell then lies
// inside the matrix.
// While output is discarded nothing is echoed.
void readWeightSection(Matrix& matrix, std::int32_t rows, std::int32_t columns, TextFile& file);

// True for an OPTION the setup keeps (1 or 2); any other becomes 1.
bool optionAccepted(std::int32_t option);

// True for a UNITY the setup keeps (0..1000); any other becomes 10.
bool unityAccepted(std::int32_t unity);

// The parameters of a training run as a setup file gives them, for the quiet
// runs of the analyses; an OPTION of 1 and a UNITY of 10 until set.
struct RunSetup : SetupValues {
  RunSetup() {
    transferOption = 1;
    unity = 10;
  }
  // Run mode 1: the W section, the aLen x bLen cells (r, c) row by row as
  // readSetup leaves them in matW; empty otherwise.
  std::vector<std::int32_t> weights;
};

// Reads the setup file called name as readSetup does (the same values, the
// same checks, an invalid OPTION or UNITY replaced the same way) but echoes
// nothing, changes nothing in `engine` and never stops the program: a missing
// file, a failed check or an I/O error raises CommandError with a message
// that names the file.
RunSetup readRunSetup(const std::string& name);

// Stores setup's values in `engine` where readSetup stores them, and a W
// section's weights in matW through cellIndex with setup's aLen.
void storeRunSetup(const RunSetup& setup);

}  // namespace ham
