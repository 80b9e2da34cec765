// Ctrl+C during a long call that runs without Python's GIL: the engine asks
// a progress object between units of work, and this one takes the GIL now
// and then to let Python run its signal handlers.
#pragma once

#include <Python.h>

#include <chrono>
#include <cstdint>

#include "engine/analysis/progress.h"

namespace hampa {

class InterruptCheck : public ham::AnalysisProgress {
 public:
  InterruptCheck() = default;
  // Drops an error caught and never raised.
  ~InterruptCheck();
  InterruptCheck(const InterruptCheck&) = delete;
  InterruptCheck& operator=(const InterruptCheck&) = delete;

  // Called without the GIL. At most every 20 ms takes the GIL and runs
  // Python's signal handlers; returns false (stop) when one raised an error
  // (KeyboardInterrupt for Ctrl+C), which is kept for raisePending.
  bool proceed(std::int64_t done, std::int64_t total) override;

  // True when a stop was asked by a raised error.
  bool interrupted() const { return type_ != nullptr; }

  // Called with the GIL: sets the kept error as Python's current error,
  // handing it over.
  void restoreError();

 private:
  std::chrono::steady_clock::time_point lastCheck_{};
  PyObject* type_ = nullptr;
  PyObject* value_ = nullptr;
  PyObject* traceback_ = nullptr;
};

}  // namespace hampa
