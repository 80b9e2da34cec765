// The calls that run without Python's GIL, and Ctrl+C during them: the
// engine asks a progress object between units of work, and InterruptCheck
// takes the GIL now and then to let Python run its signal handlers.
#pragma once

#include <pybind11/pybind11.h>

#include <cxxabi.h>

#include <chrono>
#include <cstdint>
#include <exception>
#include <optional>
#include <type_traits>
#include <utility>

#include "engine/analysis/progress.h"
#include "output/errors.h"

namespace hampa {

// True once the interpreter has begun to end: Python then ends any other
// thread that takes the GIL, by unwinding its stack.
bool interpreterEnding();

class InterruptCheck : public ham::AnalysisProgress {
 public:
  InterruptCheck() = default;
  // Drops an error caught and never raised.
  ~InterruptCheck() override;
  InterruptCheck(const InterruptCheck&) = delete;
  InterruptCheck& operator=(const InterruptCheck&) = delete;

  // Called without the GIL. At most every 20 ms takes the GIL, runs Python's
  // signal handlers, then report; returns false (stop) when either raised an
  // error (KeyboardInterrupt for Ctrl+C), which is kept for restoreError, or
  // report asked to stop. Returns false without taking the GIL while the
  // interpreter ends.
  bool proceed(std::int64_t done, std::int64_t total) override;

  // True when a stop was asked by a raised error.
  bool interrupted() const { return type_ != nullptr; }

  // Called with the GIL: sets the kept error as Python's current error,
  // handing it over.
  void restoreError();

  // Called with the GIL: raises the kept error with its attribute name set
  // to value.
  [[noreturn]] void raiseWith(const char* name, const pybind11::object& value);

 protected:
  // Called with the GIL by proceed after the signal handlers ran; an error it
  // raises stops the work and is kept. Returns false to stop quietly.
  virtual bool report(std::int64_t /*done*/, std::int64_t /*total*/) { return true; }

 private:
  std::chrono::steady_clock::time_point lastCheck_{};
  PyObject* type_ = nullptr;
  PyObject* value_ = nullptr;
  PyObject* traceback_ = nullptr;
};

// Runs work without the GIL (Python threads go on meanwhile), then raises
// the error that stopped it through interrupt, if one did. The GIL is taken
// back outside any destructor and any exception in flight, so that a thread
// the ending interpreter stops there unwinds cleanly instead of aborting the
// process.
template <typename Work>
auto withoutGil(InterruptCheck& interrupt, Work&& work) -> decltype(work()) {
  using Result = decltype(work());
  std::optional<std::conditional_t<std::is_void_v<Result>, bool, Result>> result;
  std::exception_ptr failure;
  PyThreadState* thread = PyEval_SaveThread();
  try {
    if constexpr (std::is_void_v<Result>) {
      work();
      result.emplace(true);
    } else {
      result.emplace(work());
    }
  } catch (abi::__forced_unwind&) {
    throw;  // the ending interpreter stopped this thread
  } catch (...) {
    failure = std::current_exception();
  }
  PyEval_RestoreThread(thread);
  if (failure) {
    try {
      std::rethrow_exception(failure);
    } catch (const ham::AnalysisStopped&) {
      if (!interrupt.interrupted()) throw;
      interrupt.restoreError();
      throw pybind11::error_already_set();
    }
  }
  if constexpr (!std::is_void_v<Result>) return std::move(*result);
}

}  // namespace hampa
