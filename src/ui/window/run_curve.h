// The series of the last training run, kept as it runs, and its texts: the
// CSV of the runner's "curve" command and the status line of the window.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/state/run_observer.h"

namespace ham {

class RunCurve : public RunObserver {
 public:
  void runStarted(std::int32_t maxPresentations, std::int32_t pairs) override;
  void presentationDone(const PresentationSummary& summary) override;
  void runEnded(RunEnd end, std::int32_t presentations, const std::string& faultText) override;

  const std::vector<PresentationSummary>& points() const { return points_; }
  std::int32_t maxPresentations() const { return maxPresentations_; }
  std::int32_t pairs() const { return pairs_; }
  // True once the run has ended; then end(), presentations(), faultText().
  bool ended() const { return ended_; }
  RunEnd end() const { return end_; }
  std::int32_t presentations() const { return presentations_; }
  const std::string& faultText() const { return faultText_; }

 private:
  std::vector<PresentationSummary> points_;
  std::int32_t maxPresentations_ = 0;
  std::int32_t pairs_ = 0;
  bool ended_ = false;
  RunEnd end_ = RunEnd::Converged;
  std::int32_t presentations_ = 0;
  std::string faultText_;
};

// The header "presentation,correct,bit_errors,r2" and one row per finished
// presentation (r2 with three decimals), each line ended by "\n".
std::string curveCsv(const RunCurve& curve);

// The status line during a run: "Presentation n of MAX · k of P pairs correct
// · R2 0.563 · 1.2 s · 850 presentations/s" (UTF-8).
std::string runningStatus(const RunCurve& curve, double elapsedSeconds);

// The one sentence at the end of a run: "Converged after n presentations",
// "Stopped at the limit of MAX presentations", "Stopped after n
// presentations", or the fault's text.
std::string endStatus(const RunCurve& curve);

}  // namespace ham
