/*
 * Holds the shared engine record and returns its files and values to defaults.
 */
#include "engine/engine_state.h"

namespace ham {

EngineState engine;

void resetEngineState() {
  for (TextFile* file : {&engine.uiFile, &engine.aDataFile, &engine.bDataFile}) file->assign("");
  static_cast<EngineValues&>(engine) = EngineValues{};
}

}  // namespace ham
