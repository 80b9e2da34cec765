#include "engine/engine_state.h"

namespace ham {

EngineState engine;

std::vector<std::int32_t> weightRows(std::int32_t rows, std::int32_t cols) {
  std::vector<std::int32_t> cells;
  cells.reserve(static_cast<std::size_t>(rows * cols));
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) cells.push_back(engine.matW[static_cast<std::size_t>(cellIndex(r, c))]);
  }
  return cells;
}

void resetEngineState() {
  for (TextFile* file : {&engine.uiFile, &engine.aDataFile, &engine.bDataFile}) file->assign("");
  engine.vecA = engine.vecB = engine.netB = engine.outB = Vector{};
  engine.matW = engine.matDelta = engine.matSum = Matrix{};
  engine.aLen = engine.bLen = engine.sampleNo = engine.patternCount = 0;
  engine.runMode = engine.presentationNo = engine.maxPresentations = engine.simulationFlag = 0;
  engine.lastResult = engine.allCorrect = false;
  engine.prevBec = engine.transferOption = engine.unity = 0;
  engine.berSum = engine.beta = engine.limit = 0.0;
  engine.r2Value = engine.correctCount = 0.0;
  engine.r2Box = nullptr;
  engine.progressBar = nullptr;
  engine.matrixLoaded = false;
  engine.runObserver = nullptr;
  engine.stopRequested = false;
  engine.stopAfter = 0;
  engine.presentationBitErrors = 0;
}

}  // namespace ham
