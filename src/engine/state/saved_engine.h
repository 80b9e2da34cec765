// A copy of the engine's values that an analysis puts back when it is done,
// so that it never changes the trained matrix, the parameters or the run
// counters that the window shows and Predict and Save Matrix use.
#pragma once

#include <memory>

#include "engine/state/engine_record.h"

namespace ham {

class SavedEngine {
 public:
  // Copies every value of `engine` (all but its files).
  SavedEngine() : saved_(std::make_unique<const EngineValues>(engine)) {}
  // Puts the values back, however the analysis ended.
  ~SavedEngine() { restore(); }
  SavedEngine(const SavedEngine&) = delete;
  SavedEngine& operator=(const SavedEngine&) = delete;

  // Puts the values back now, so that the next quiet run starts where the
  // window's engine stood.
  void restore() const { static_cast<EngineValues&>(engine) = *saved_; }

 private:
  std::unique_ptr<const EngineValues> saved_;
};

}  // namespace ham
