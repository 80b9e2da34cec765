/*
 * Passes a run's events on at two speeds: a finished presentation goes straight into the curve and
 * the panel's charts, while the status line, the bar and the heat map catch up in the hook that
 * the panel calls before it repaints. The running_ flag, raised by runStarted and dropped by
 * runEnded, decides whether that hook does anything.
 */
#include "qt/training/run_watch.h"

#include <utility>

#include "engine/state/engine_record.h"
#include "ui/memory/current_memory.h"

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

// The hook captures this, and the panel lives longer, so an empty function replaces it before the
// members go.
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
  // Dropped before finishRun(), whose repaint calls the hook: the hook then stays silent, so the
  // final matrix has to be handed over here first.
  running_ = false;
  showMatrix();
  panel_.finishRun();
  showProgress_(0, 0);
  showStatus_(QString::fromStdString(ham::endStatus(curve_)));
}

void RunWatch::showMatrix() {
  panel_.showMatrix(ham::engine.aLen, ham::engine.bLen, ham::weightRows(ham::engine.aLen, ham::engine.bLen));
}

void RunWatch::showLoadedMemory() {
  showMatrix();
  const ham::MemoryRecord memory = ham::currentMemory();
  if (memory.presentations == 0) {
    panel_.showLoaded(QStringLiteral("Loaded \u00b7 no training run on record"));
    return;
  }
  // With 12 presentations, converged and an R2 of 0.98765 this reads "Loaded · 12 presentations ·
  // converged · R2 0.988".
  panel_.showLoaded(QStringLiteral("Loaded \u00b7 %1 presentations \u00b7 %2 \u00b7 R2 %3")
                        .arg(memory.presentations)
                        .arg(memory.converged ? QStringLiteral("converged") : QStringLiteral("not converged"))
                        .arg(memory.r2, 0, 'f', 3));
}

}  // namespace ham::qt
