/*
 * Loads a run's parameters from a text file into the engine state, echoing to the results file as
 * it goes. Values are taken strictly in file order, one per line, and the two lengths are checked
 * before they are stored. A missing file or a bad length stops the program, while a bad option or
 * unity is replaced by a default. For run modes that start from a given matrix, the same open file
 * then continues with the weights.
 */
#include "engine/setup_file.h"

#include <algorithm>

#include "engine/number_reader.h"
#include "engine/run_mode.h"
#include "output/formats.h"
#include "output/report_sink.h"
#include "output/stop.h"

namespace ham {
namespace {

constexpr std::int32_t kDefaultUnity = 10;

// Ends the read of a value of lines 1 to 9: the rest of its line is skipped,
// and a value that did not convert (its field unchanged) raises its error
// only then.
void finishSetupLine(TextFile& file) {
  skipLine(file);
  file.ioCheck();
}

void readSetupValue(TextFile& file, std::int32_t& field) {
  readInteger(file, field);
  finishSetupLine(file);
}

void readSetupValue(TextFile& file, double& field) {
  readReal(file, field);
  finishSetupLine(file);
}

bool lengthInRange(std::int32_t length) { return length >= 1 && length <= kMaxSetupLength; }

// Stops the program unless both lengths and their product pass.
void checkDimensions(std::int32_t aLen, std::int32_t bLen) {
  if (!lengthInRange(aLen) || !lengthInRange(bLen)) {
    stopProgram(Channels::Results, {"A Len or B Len not in specified range", "Terminating Program"});
  }
  if (aLen * bLen > kMaxSetupCells) stopProgram(Channels::Log, {"MATRIX TOO BIG", "TERMINATING PROGRAM"});
}

// Echoes OPTION and UNITY, replacing an invalid value by its default.
void settleOptionAndUnity() {
  resultsFile.writeText("OPTION  = ");
  // Written before the check, so the results show the value as read even when it is then replaced
  // by 1.
  writeInt(resultsFile, engine.transferOption);
  if (engine.transferOption != 1 && engine.transferOption != 2) {
    engine.transferOption = 1;
    resultsLine("ERROR-INVALID Option Selected Assuming Option 1");
  }
  resultsLine(engine.transferOption == 2 ? " Transfer Function 2 Selected" : " Transfer Function 1 Selected");
  // 0 passes as well; only a negative value or one above kMaxUnity becomes 10.
  if (engine.unity < 0 || engine.unity > kMaxUnity) {
    engine.unity = kDefaultUnity;
    resultsLine("ERROR-INVALID Unity Value Assuming Unity=10");
  }
  resultsLine("UNITY   = ", engine.unity);
}

}  // namespace

void readSetup(const std::string& name) {
  if (!fileExists(name)) {
    stopProgram(Channels::Results, {"File " + name + " not available", "Terminating program"});
  }
  TextFile setup;
  setup.assign(name);
  setup.reset();
  resultsLine("PARAMETERS");

  readSetupValue(setup, engine.runMode);
  writeInt(resultsFile, engine.runMode);
  resultsLine(" 1 = RWM 2=PFM 3=STL 4=IRN ");
  readSetupValue(setup, engine.maxPresentations);
  resultsLine("MAX Presentations: ", engine.maxPresentations);

  // Held in locals until checked, because engine.aLen is also the stride of cellIndex. They start
  // from the current lengths, since a value that does not convert leaves its field unchanged.
  std::int32_t aLen = engine.aLen;
  std::int32_t bLen = engine.bLen;
  readSetupValue(setup, aLen);
  readSetupValue(setup, bLen);
  resultsLine("A Len = ", aLen);
  resultsLine("B Len = ", bLen);
  checkDimensions(aLen, bLen);
  engine.aLen = aLen;
  engine.bLen = bLen;

  readSetupValue(setup, engine.simulationFlag);
  if (engine.simulationFlag == 1 && !fileExists(kSimulationFileName)) {
    stopProgram(Channels::Log, {"No NUTEST.DAT Data File For Simulation", "TERMINATING PROGRAM"});
  }

  readSetupValue(setup, engine.beta);
  readSetupValue(setup, engine.limit);
  readSetupValue(setup, engine.transferOption);
  readSetupValue(setup, engine.unity);
  resultsLine("BETA    = ", engine.beta);
  resultsLine("LIMIT   = ", engine.limit);
  settleOptionAndUnity();

  // Needs the lengths stored above for its addressing, and reads on from the line after unity.
  if (startsFromSetupMatrix(engine.runMode)) readWeightSection(engine.matW, engine.aLen, engine.bLen, setup);
  setup.close();
}

void readWeightSection(Matrix& matrix, std::int32_t rows, std::int32_t columns, TextFile& file) {
  resultsLine("W Matrix ");
  const std::int32_t linesPerRow = linesForValues(columns);
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t line = 0; line < linesPerRow; ++line) {
      const std::int32_t first = line * kValuesPerLine + 1;
      const std::int32_t last = std::min(first + kValuesPerLine - 1, columns);
      for (std::int32_t c = first; c <= last; ++c) {
        const std::int32_t value = readIntegerOrZero(file);
        // Stored as read, not multiplied by unity as pattern values are.
        matrix[static_cast<std::size_t>(cellIndex(r, c))] = value;
        writeInt(resultsFile, value);
        resultsFile.writeChar(' ');
      }
      // Every row starts on a new file line, so whatever follows the expected values on this one
      // is dropped.
      skipLine(file);
      file.ioCheck();
      resultsFile.writeLine();
    }
  }
  resultsFile.writeLine();
}

}  // namespace ham
