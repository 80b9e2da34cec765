#include "qt/training/run_watch.h"

#include <utility>

#include "engine/state/engine_record.h"
#include "ui/window/matrix_file.h"

namespace ham::qt {

RunWatch::RunWatch(TrainingPanel& panel, std::function<void(const QString&)> showStatus,
                   std::function<void(int presentation, int maxPresentations)> showProgress)
    : panel_(panel), showStatus_(std::move(showStatus)), showProgress_(std::move(showProgress)) {
  panel_.setBeforeRefresh([this] {
    if (!running_) return;
    showStatus_(QString::fromStdString(ham::runningStatus(curve_, sinceStart_.elapsed() / 1000.0)));
    showProgress_(curve_.last().presentation, curve_.maxPresentations());
    showMatrix();
  });
}

RunWatch::~RunWatch() { panel_.setBeforeRefresh({}); }

void RunWatch::runStarted(std::int32_t maxPresentations, std::int32_t pairs) {
  curve_.runStarted(maxPresentations, pairs);
  panel_.startRun(maxPresentations);
  sinceStart_.start();
  running_ = true;
  showStatus_(QString::fromStdString(ham::runningStatus(curve_, 0.0)));
  showProgress_(0, maxPresentations);
  showMatrix();
}

void RunWatch::presentationDone(const ham::PresentationSummary& summary) {
  curve_.presentationDone(summary);
  panel_.addPresentation(summary.presentation, summary.correct, summary.bitErrors, summary.r2);
}

void RunWatch::runEnded(ham::RunEnd end, std::int32_t presentations, const std::string& faultText) {
  curve_.runEnded(end, presentations, faultText);
  running_ = false;
  showMatrix();
  panel_.finishRun();
  showProgress_(0, 0);
  showStatus_(QString::fromStdString(ham::endStatus(curve_)));
}

void RunWatch::showMatrix() {
  // Before any run the lengths are 0 and the matrix is what a matrix file
  // holds.
  const bool trained = ham::engine.aLen > 0 && ham::engine.bLen > 0;
  const int rows = trained ? ham::engine.aLen : ham::kMatrixFileRows;
  const int cols = trained ? ham::engine.bLen : ham::kMatrixFileColumns;
  panel_.showMatrix(rows, cols, ham::weightRows(rows, cols));
}

}  // namespace ham::qt
