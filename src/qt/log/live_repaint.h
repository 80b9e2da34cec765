// Keeps the window painted while a long command runs inside a click handler:
// every 50 ms it lets the event loop run, so a training run never goes
// 100 ms without a repaint. User input is taken only while an input gate is closed (which
// drops all of it but Stop); otherwise it waits for the command's end.
#pragma once

#include <QElapsedTimer>

namespace ham::qt {

class InputGate;
class LogView;

class LiveRepaint {
 public:
  LiveRepaint();

  // The log view brought up to date before each repaint (may be null).
  void setLogView(LogView* view) { logView_ = view; }
  // The gate that guards the window during commands (may be null).
  void setInputGate(const InputGate* gate) { gate_ = gate; }

  // Called from the hot paths (each log line, progress step, R2 text). When,
  // at every kTicksPerClockReading-th call, kIntervalMs or more have passed
  // since the last repaint, brings the log
  // view up to date and processes the pending non-input events (paints,
  // timers); a call made from inside that processing does nothing. Never
  // fails.
  void tick();

  static constexpr int kIntervalMs = 50;
  // Ticks between two readings of the clock: a tick comes every few hundred
  // nanoseconds in a run, and reading the clock costs about as much.
  static constexpr int kTicksPerClockReading = 32;

 private:
  QElapsedTimer sinceRepaint_;
  int ticksToClockReading_ = kTicksPerClockReading;
  LogView* logView_ = nullptr;
  const InputGate* gate_ = nullptr;
  bool repainting_ = false;
};

}  // namespace ham::qt
