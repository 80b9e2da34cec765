// The main window's controls at their designed places: positions, sizes,
// captions, tab order, font, title and the window's own size.
#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QWidget>
#include <array>

#include "qt/log/view.h"
#include "ui/window/commands.h"

namespace ham::qt {

// The window's controls, numbered as on the window (index 0 unused).
struct WindowControls {
  std::array<QLabel*, 5> label{};
  std::array<QCheckBox*, 17> checkBox{};
  QLineEdit* edit1 = nullptr;
  QLineEdit* edit2 = nullptr;
  std::array<QPushButton*, ham::kButtonCount + 1> button{};
  LogView* memo1 = nullptr;
  QProgressBar* progressBar1 = nullptr;
};

inline constexpr int kWindowWidth = 850;
inline constexpr int kWindowHeight = 419;
inline constexpr const char* kWindowTitle = "HAM Pattern Associator";
// The log pane's designed place in the window.
inline const QRect kLogPaneGeometry{440, 16, 385, 353};
// The widest line a classic Solve and Predict write to the log pane as a
// rule, in characters: the RESULT line of nine values, seven characters
// each, with the spaces after them. The window's first layout leaves the
// log pane room for it.
inline constexpr int kUsualLogLineLength = 73;

// Creates every control as a child of window at its place, with its caption,
// in tab order (a label grows beyond its designed size where the font needs
// the room); sets the window's title, font, size and place. The log view
// starts empty and ticks the live repaint (may be null) on each line. Never fails.
WindowControls buildWindowControls(QWidget& window, LiveRepaint* liveRepaint);

// The window's font: Tahoma 8 pt where installed, else the sans-serif face of
// the system at 8 pt.
QFont windowFont();

// Resizes window so that, with the frame the platform draws around it, it
// takes the designed outer size; a platform that reports no frame gets the
// designed size as the inner size.
void fitOuterSize(QWidget& window);

}  // namespace ham::qt
