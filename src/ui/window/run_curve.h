// The series of the last training run, kept as it runs, and its texts: the
// CSV of the runner's "curve" command and the status line of the window.
// However long the run, the series takes bounded memory: its presentations
// are kept as records in a line store that spills to a temporary file.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/state/run_observer.h"
#include "output/log_line_store.h"

namespace ham {

class RunCurve : public RunObserver {
 public:
  RunCurve();

  // A row that cannot be stored (the temporary file cannot be written)
  // raises CommandError; the run then ends as a fault.
  void runStarted(std::int32_t maxPresentations, std::int32_t pairs) override;
  void presentationDone(const PresentationSummary& summary) override;
  void runEnded(RunEnd end, std::int32_t presentations, const std::string& faultText) override;

  // The presentations of the run so far, and the last of them (all zero
  // before the first).
  std::size_t size() const { return rows_->size(); }
  const PresentationSummary& last() const { return last_; }
  // Calls visit with the row of every presentation in turn,
  // "presentation,correct,bit_errors,r2" with r2 to three decimals. Raises
  // CommandError when the rows cannot be read back from the temporary
  // file.
  void forEachRow(const std::function<void(const std::string&)>& visit) const;
  std::int32_t maxPresentations() const { return maxPresentations_; }
  std::int32_t pairs() const { return pairs_; }
  // True once the run has ended; then end(), presentations(), faultText().
  bool ended() const { return ended_; }
  RunEnd end() const { return end_; }
  std::int32_t presentations() const { return presentations_; }
  const std::string& faultText() const { return faultText_; }

 private:
  // Each presentation's summary as one record of its bytes; held by pointer
  // so that a new run starts with a fresh store.
  std::unique_ptr<LogLineStore> rows_;
  PresentationSummary last_;
  std::int32_t maxPresentations_ = 0;
  std::int32_t pairs_ = 0;
  bool ended_ = false;
  RunEnd end_ = RunEnd::Converged;
  std::int32_t presentations_ = 0;
  std::string faultText_;
};

// The header of the curve's CSV text.
inline constexpr std::string_view kCurveCsvHeader = "presentation,correct,bit_errors,r2";

// The header "presentation,correct,bit_errors,r2" and one row per finished
// presentation (r2 with three decimals), each line ended by "\n". Fails like
// RunCurve::row.
std::string curveCsv(const RunCurve& curve);

// The status line during a run: "Presentation n of MAX · k of P pairs correct
// · R2 0.563 · 1.2 s · 850 presentations/s" (UTF-8).
std::string runningStatus(const RunCurve& curve, double elapsedSeconds);

// The one sentence at the end of a run: "Converged after n presentations",
// "Stopped at the limit of MAX presentations", "Stopped after n
// presentations", or the fault's text.
std::string endStatus(const RunCurve& curve);

}  // namespace ham
