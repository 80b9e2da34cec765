/*
 * Defines the shared engine state, copies weight cells out of it and resets it.
 */
#include "engine/state/engine_record.h"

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
  // The files are not part of EngineValues, so the assignment below does not reach them.
  for (TextFile* file : {&engine.uiFile, &engine.aDataFile, &engine.bDataFile}) file->assign("");
  static_cast<EngineValues&>(engine) = EngineValues{};
}

}  // namespace ham
