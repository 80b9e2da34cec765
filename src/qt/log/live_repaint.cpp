#include "qt/log/live_repaint.h"

#include <QCoreApplication>
#include <QEventLoop>

#include "qt/window/input_gate.h"
#include "qt/log/view.h"

namespace ham::qt {

LiveRepaint::LiveRepaint() { sinceRepaint_.start(); }

void LiveRepaint::tick() {
  if (--ticksToClockReading_ > 0) return;
  ticksToClockReading_ = kTicksPerClockReading;
  if (repainting_ || sinceRepaint_.elapsed() < kIntervalMs) return;
  repainting_ = true;
  if (logView_ != nullptr) logView_->syncToStore();
  const bool gated = gate_ != nullptr && gate_->closed();
  QCoreApplication::processEvents(gated ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  sinceRepaint_.restart();
  repainting_ = false;
}

}  // namespace ham::qt
