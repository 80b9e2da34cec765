// How a long analysis tells how far it has come and learns that it should
// stop (the window's Stop button).
#pragma once

#include <cstdint>

#include "output/errors.h"

namespace ham {

class AnalysisProgress {
 public:
  virtual ~AnalysisProgress() = default;
  // Called between units of work: done of total units are finished. Returns
  // false to stop the analysis, which then raises AnalysisStopped.
  virtual bool proceed(std::int64_t done, std::int64_t total) = 0;
};

// An analysis stopped on request; what() is "Stopped".
class AnalysisStopped : public CommandError {
 public:
  AnalysisStopped() : CommandError("Stopped") {}
};

// Asks progress (which may be null: go on) whether to go on; raises
// AnalysisStopped when it says no.
inline void checkProgress(AnalysisProgress* progress, std::int64_t done, std::int64_t total) {
  if (progress != nullptr && !progress->proceed(done, total)) throw AnalysisStopped();
}

}  // namespace ham
