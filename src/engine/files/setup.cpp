/*
 * Reads a setup file in two ways that share the field order, the range checks and the weight
 * reader. readSetup writes into engine as it goes, echoes to the results and stops the program on
 * a bad value; readRunSetup fills a separate RunSetup, reports trouble as CommandError, and leaves
 * it to storeRunSetup to copy the result into engine. In both, the named values come first and the
 * W section is then read from the same open channel, only in run modes that start from the setup
 * matrix.
 */
#include "engine/files/setup.h"

#include <algorithm>
#include <memory>
#include <string_view>

#include "engine/files/number_reader.h"
#include "engine/files/setup_text.h"
#include "engine/state/run_mode.h"
#include "output/discard.h"
#include "output/errors.h"
#include "output/formats.h"
#include "output/report_sink.h"
#include "output/stop.h"

namespace ham {
namespace {

constexpr std::int32_t kDefaultUnity = 10;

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
  // The option is echoed as read, before its check: 7 shows as 7, then the error line, and option
  // 1 is used. Unity is echoed after its check, so -3 shows only as the error line followed by 10.
  resultsFile.writeText("OPTION  = ");
  writeInt(resultsFile, engine.transferOption);
  if (!optionAccepted(engine.transferOption)) {
    engine.transferOption = 1;
    resultsLine("ERROR-INVALID Option Selected Assuming Option 1");
  }
  resultsLine(engine.transferOption == 2 ? " Transfer Function 2 Selected" : " Transfer Function 1 Selected");
  engine.trainedOption = engine.transferOption;
  if (!unityAccepted(engine.unity)) {
    engine.unity = kDefaultUnity;
    resultsLine("ERROR-INVALID Unity Value Assuming Unity=10");
  }
  resultsLine("UNITY   = ", engine.unity);
}

// The W section read quietly into the values of setup, row by row, through
// a matrix addressed with the setup's A Len as the stride, as readSetup
// stores it into matW. engine.aLen is that stride while it reads.
void readQuietWeights(TextFile& file, RunSetup& setup) {
  struct StrideForRead {
    explicit StrideForRead(std::int32_t aLen) : previous(engine.aLen) { engine.aLen = aLen; }
    // Restores the engine's A Len also when the read leaves by an IoError.
    ~StrideForRead() { engine.aLen = previous; }
    std::int32_t previous;
  };
  const StrideForRead stride(setup.aLen);
  // Must live through the read: readWeightSection then finds output discarded and skips its echo.
  const DiscardOutput quiet;
  const auto matrix = std::make_unique<Matrix>();
  readWeightSection(*matrix, setup.aLen, setup.bLen, file);
  // Runs while the stride is still in force, since cellIndex depends on it. The column runs
  // fastest: with B Len 3, cell (2, 1) becomes weights[3], the order storeRunSetup counts on.
  for (std::int32_t r = 1; r <= setup.aLen; ++r) {
    for (std::int32_t c = 1; c <= setup.bLen; ++c) setup.weights.push_back((*matrix)[cellIndex(r, c)]);
  }
}

}  // namespace

bool optionAccepted(std::int32_t option) { return option == 1 || option == 2; }

bool unityAccepted(std::int32_t unity) { return unity >= 0 && unity <= kMaxUnity; }

void readSetup(const std::string& name) {
  if (!fileExists(name)) {
    stopProgram(Channels::Results, {"File " + name + " not available", "Terminating program"});
  }
  TextFile setup;
  setup.assign(name);
  setup.reset();
  const SetupText text = readSetupText(setup);
  resultsLine("PARAMETERS");

  takeSetupValue(text, kRunModeField, engine.runMode);
  writeInt(resultsFile, engine.runMode);
  resultsLine(" 1 = RWM 2=PFM 3=STL 4=IRN ");
  takeSetupValue(text, kMaxPresentationsField, engine.maxPresentations);
  resultsLine("MAX Presentations: ", engine.maxPresentations);

  // Kept in locals so that engine gets the new lengths only once checkDimensions has let them
  // through.
  std::int32_t aLen = engine.aLen;
  std::int32_t bLen = engine.bLen;
  takeSetupValue(text, kALenField, aLen);
  takeSetupValue(text, kBLenField, bLen);
  resultsLine("A Len = ", aLen);
  resultsLine("B Len = ", bLen);
  checkDimensions(aLen, bLen);
  engine.aLen = aLen;
  engine.bLen = bLen;

  takeSetupValue(text, kSimulationField, engine.simulationFlag);
  if (engine.simulationFlag == 1 && !fileExists(kSimulationFileName)) {
    stopProgram(Channels::Log, {"No NUTEST.DAT Data File For Simulation", "TERMINATING PROGRAM"});
  }

  takeSetupValue(text, kBetaField, engine.beta);
  takeSetupValue(text, kLimitField, engine.limit);
  takeSetupValue(text, kOptionField, engine.transferOption);
  takeSetupValue(text, kUnityField, engine.unity);
  resultsLine("BETA    = ", engine.beta);
  resultsLine("LIMIT   = ", engine.limit);
  settleOptionAndUnity();

  // Needs the new engine.aLen, the stride of matW, and the channel where readSetupText left it.
  if (startsFromSetupMatrix(engine.runMode)) readWeightSection(engine.matW, engine.aLen, engine.bLen, setup);
  setup.close();
}

void readWeightSection(Matrix& matrix, std::int32_t rows, std::int32_t columns, TextFile& file) {
  const bool echo = !outputDiscarded();
  resultsLine("W Matrix ");
  const std::int32_t linesPerRow = linesForValues(columns);
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t line = 0; line < linesPerRow; ++line) {
      const std::int32_t first = line * kValuesPerLine + 1;
      const std::int32_t last = std::min(first + kValuesPerLine - 1, columns);
      for (std::int32_t c = first; c <= last; ++c) {
        const std::int32_t value = readIntegerOrZero(file);
        matrix[static_cast<std::size_t>(cellIndex(r, c))] = value;
        if (echo) {
          writeInt(resultsFile, value);
          resultsFile.writeChar(' ');
        }
      }
      skipLine(file);
      // Conversion errors were already cleared by readIntegerOrZero, so a code pending here comes
      // from skipLine.
      file.ioCheck();
      if (echo) resultsFile.writeLine();
    }
  }
  if (echo) resultsFile.writeLine();
}

RunSetup readRunSetup(const std::string& name) {
  if (!fileExists(name)) throw CommandError("the setup file " + name + " is missing");
  RunSetup setup;
  try {
    TextFile file;
    file.assign(name);
    file.reset();
    const SetupText text = readSetupText(file);
    takeSetupValue(text, kRunModeField, setup.runMode);
    takeSetupValue(text, kMaxPresentationsField, setup.maxPresentations);
    takeSetupValue(text, kALenField, setup.aLen);
    takeSetupValue(text, kBLenField, setup.bLen);
    if (!lengthInRange(setup.aLen) || !lengthInRange(setup.bLen)) {
      throw CommandError(name + ": A Len or B Len not in specified range");
    }
    if (setup.aLen * setup.bLen > kMaxSetupCells) throw CommandError(name + ": MATRIX TOO BIG");
    takeSetupValue(text, kSimulationField, setup.simulationFlag);
    if (setup.simulationFlag == 1 && !fileExists(kSimulationFileName)) {
      throw CommandError(name + ": No NUTEST.DAT Data File For Simulation");
    }
    takeSetupValue(text, kBetaField, setup.beta);
    takeSetupValue(text, kLimitField, setup.limit);
    takeSetupValue(text, kOptionField, setup.transferOption);
    takeSetupValue(text, kUnityField, setup.unity);
    // Replaced without a message, unlike in readSetup, so the caller sees only the usable values.
    if (!optionAccepted(setup.transferOption)) setup.transferOption = 1;
    if (!unityAccepted(setup.unity)) setup.unity = kDefaultUnity;
    if (startsFromSetupMatrix(setup.runMode)) readQuietWeights(file, setup);
    file.close();
  } catch (const IoError& error) {
    throw CommandError(name + ": " + ioErrorMessage(error.code()));
  }
  return setup;
}

void storeRunSetup(const RunSetup& setup) {
  // Comes before the loop below, whose cellIndex calls use engine.aLen as their stride.
  static_cast<SetupValues&>(engine) = setup;
  // No weights means a run mode that does not start from the setup matrix; matW then stays as it
  // is.
  if (setup.weights.empty()) return;
  std::size_t k = 0;
  for (std::int32_t r = 1; r <= setup.aLen; ++r) {
    for (std::int32_t c = 1; c <= setup.bLen; ++c) engine.matW[cellIndex(r, c)] = setup.weights[k++];
  }
}

}  // namespace ham
