// Watches training runs for the desktop program: feeds the Training panel's
// charts and heat map, and keeps the status line saying how the run goes and,
// at its end, how it ended, with a small bar of its progress towards MAX
// Presentations during the run.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <functional>

#include "qt/training/panel.h"
#include "ui/window/run_curve.h"

namespace ham::qt {

class RunWatch : public ham::RunObserver {
 public:
  // The status line, the bar and the heat map follow the run at each of the
  // panel's repaints, so that a presentation costs no clock reading.
  // showStatus puts a text in the status line; showProgress shows the bar at
  // presentation of maxPresentations, and hides it for a maxPresentations of
  // 0. The panel must outlive this.
  RunWatch(TrainingPanel& panel, std::function<void(const QString&)> showStatus,
           std::function<void(int presentation, int maxPresentations)> showProgress);
  ~RunWatch() override;
  RunWatch(const RunWatch&) = delete;
  RunWatch& operator=(const RunWatch&) = delete;

  void runStarted(std::int32_t maxPresentations, std::int32_t pairs) override;
  void presentationDone(const ham::PresentationSummary& summary) override;
  void runEnded(ham::RunEnd end, std::int32_t presentations, const std::string& faultText) override;

  // Shows the engine's weight matrix in the heat map now, A Len x B Len
  // under a title naming both; no matrix before any run or load.
  void showMatrix();

  // After a Load Matrix that worked: shows the matrix, and how the memory
  // now held was trained (currentMemory()) where the panel shows a run's
  // summary.
  void showLoadedMemory();

  // The series and the end of the last run.
  const ham::RunCurve& curve() const { return curve_; }

 private:
  TrainingPanel& panel_;
  std::function<void(const QString&)> showStatus_;
  std::function<void(int, int)> showProgress_;
  ham::RunCurve curve_;
  QElapsedTimer sinceStart_;
  bool running_ = false;
};

}  // namespace ham::qt
