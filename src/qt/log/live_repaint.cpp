/*
 * Thins out frequent calls with a countdown, then with a clock, before it runs the event loop.
 */
#include "qt/log/live_repaint.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace ham::qt {

LiveRepaint::LiveRepaint() { sinceRepaint_.start(); }

void LiveRepaint::tick() {
  if (--ticksToClockReading_ > 0) return;
  ticksToClockReading_ = kTicksPerClockReading;
  if (repainting_ || sinceRepaint_.elapsed() < kIntervalMs) return;
  // Set before the calls below, whose handlers may log a line and so tick again.
  repainting_ = true;
  if (beforeRepaint_) beforeRepaint_();
  const bool inputTaken = inputTaken_ && inputTaken_();
  QCoreApplication::processEvents(inputTaken ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
  sinceRepaint_.restart();
  repainting_ = false;
}

}  // namespace ham::qt
