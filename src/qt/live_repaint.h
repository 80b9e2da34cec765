// Keeps the window painted while a long command runs inside a click handler:
// every 50 ms it lets the event loop paint, without taking any user input, so
// a training run never goes 100 ms without a repaint.
#pragma once

#include <QElapsedTimer>

namespace ham::qt {

class LogView;

class LiveRepaint {
 public:
  LiveRepaint();

  // The log view brought up to date before each repaint (may be null).
  void setLogView(LogView* view) { logView_ = view; }

  // Called from the hot paths (each log line, progress step, R2 text). When
  // kIntervalMs or more have passed since the last repaint, brings the log
  // view up to date and processes the pending non-input events (paints,
  // timers); a call made from inside that processing does nothing. Never
  // fails.
  void tick();

  static constexpr int kIntervalMs = 50;

 private:
  QElapsedTimer sinceRepaint_;
  LogView* logView_ = nullptr;
  bool repainting_ = false;
};

}  // namespace ham::qt
