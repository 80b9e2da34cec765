// The calls that run without Python's GIL, and Ctrl+C during them: the
// engine asks a progress object between units of work, and InterruptCheck
// takes the GIL now and then to let Python run its signal handlers.
#pragma once

#include <pybind11/pybind11.h>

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

// Runs work without the GIL (Python threads go on meanwhile), then raises
// the error that stopped it through interrupt, if one did.
template <typename Work>
auto withoutGil(InterruptCheck& interrupt, Work&& work) -> decltype(work()) {
  try {
    const pybind11::gil_scoped_release release;
    return work();
  } catch (const ham::AnalysisStopped&) {
    if (!interrupt.interrupted()) throw;
    interrupt.restoreError();
    throw pybind11::error_already_set();
  }
}

}  // namespace hampa
