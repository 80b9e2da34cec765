// The engine's one state record and the matrix addressing rule.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/state/run_observer.h"
#include "engine/state/setup_values.h"
#include "output/text_file.h"

namespace ham {

inline constexpr int kVectorLength = 128;
// Every matrix holds 128 x 128 cells: the highest cell the addressing rule can
// form from lengths up to 128 is (128 - 1) x 128 + 128.
inline constexpr int kMatrixCells = 128 * 128;

// Elements 1..128; element 0 is unused so the engine's numbering holds as is.
using Vector = std::array<std::int32_t, kVectorLength + 1>;
// Cells 1..16384, addressed through cellIndex; cell 0 is unused.
using Matrix = std::array<std::int32_t, kMatrixCells + 1>;

// The progress bar the training run advances.
class ProgressBar {
 public:
  virtual ~ProgressBar() = default;
  virtual void setRange(int min, int max) = 0;
  // Moves the position by delta; it stops at the ends of the range.
  virtual void stepBy(int delta) = 0;
};

// An edit field the engine writes to (the R2 box).
class TextField {
 public:
  virtual ~TextField() = default;
  virtual void setText(std::string_view text) = 0;
};

// Every value of the engine: all of its state but the open files. A copy of
// it is a snapshot that an analysis puts back when it is done. The setup
// file's nine values come from SetupValues.
struct EngineValues : SetupValues {
  Vector vecA{};
  Vector vecB{};
  Vector netB{};
  Vector outB{};
  Matrix matW{};
  Matrix matDelta{};
  Matrix matSum{};
  std::int32_t sampleNo = 0;
  std::int32_t patternCount = 0;
  std::int32_t presentationNo = 0;
  bool lastResult = false;
  bool allCorrect = false;
  std::int32_t prevBec = 0;
  // The option the last training run read from its setup file: Predict sets
  // transferOption to 1, and the analyses recall with this one instead.
  std::int32_t trainedOption = 0;
  double berSum = 0.0;

  // Shared with the main window.
  double r2Value = 0.0;
  double correctCount = 0.0;
  TextField* r2Box = nullptr;
  ProgressBar* progressBar = nullptr;
  bool matrixLoaded = false;

  // Watching and steering a run; none of it changes what a run writes.
  RunObserver* runObserver = nullptr;
  bool stopRequested = false;          // honoured at the end of a presentation
  std::int32_t stopAfter = 0;          // > 0: the next run stops after this presentation
  std::int64_t presentationBitErrors = 0;
};

struct EngineState : EngineValues {
  TextFile uiFile;
  TextFile aDataFile;
  TextFile bDataFile;
};

// The process-wide engine state; zero at program start.
extern EngineState engine;

// Cell number of (r, c): (r - 1) x aLen + c in wrap-around 32-bit arithmetic,
// with the current aLen as the stride and no range check.
inline std::int32_t cellIndex(std::int32_t r, std::int32_t c) {
  const auto index = (static_cast<std::uint32_t>(r) - 1u) * static_cast<std::uint32_t>(engine.aLen) +
                     static_cast<std::uint32_t>(c);
  return static_cast<std::int32_t>(index);
}

// The weight matrix's cells (1, 1) .. (rows, cols) through cellIndex, row
// by row (for views of the matrix; rows and cols 0..128).
std::vector<std::int32_t> weightRows(std::int32_t rows, std::int32_t cols);

// Returns the engine state to its start-up zero, closing its files without
// reporting errors (for tests and for a fresh start of the window model).
void resetEngineState();

}  // namespace ham
