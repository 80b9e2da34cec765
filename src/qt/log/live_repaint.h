// Keeps the window painted while a long command runs inside a click handler:
// every 50 ms it lets the event loop run, so a training run never goes
// 100 ms without a repaint. User input is taken only while the window says so
// (its input gate, which drops all of it but Stop, is closed); otherwise it
// waits for the command's end.
#pragma once

#include <QElapsedTimer>
#include <functional>

namespace ham::qt {

class LiveRepaint {
 public:
  LiveRepaint();

  // Called just before each repaint, to bring what is shown up to date (the
  // log view's scroll bars); none when empty.
  void setBeforeRepaint(std::function<void()> beforeRepaint) { beforeRepaint_ = std::move(beforeRepaint); }
  // Says whether a repaint may take user input now (true while the window's
  // input gate is closed); none when empty: input then waits.
  void setInputTaken(std::function<bool()> inputTaken) { inputTaken_ = std::move(inputTaken); }

  // Called from the hot paths (each log line, progress step, R2 text). When,
  // at every kTicksPerClockReading-th call, kIntervalMs or more have passed
  // since the last repaint, runs the before-repaint call and processes the
  // pending events (paints, timers; user input only where it is taken); a
  // call made from inside that processing does nothing. Never fails.
  void tick();

  static constexpr int kIntervalMs = 50;
  // Ticks between two readings of the clock: a tick comes every few hundred
  // nanoseconds in a run, and reading the clock costs about as much.
  static constexpr int kTicksPerClockReading = 32;

 private:
  QElapsedTimer sinceRepaint_;
  int ticksToClockReading_ = kTicksPerClockReading;
  std::function<void()> beforeRepaint_;
  std::function<bool()> inputTaken_;
  bool repainting_ = false;
};

}  // namespace ham::qt
