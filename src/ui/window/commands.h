// The window's command buttons in one table: which button, its caption, the
// click handler it runs and the word the headless runner knows it by. The Qt
// binding, the runner and the tests all take the buttons from here.
#pragma once

#include <span>
#include <string_view>

#include "ui/window/model.h"

namespace ham {

// The buttons by number, n of Button n, as the window, the runner and the
// desktop program's panels single them out.
inline constexpr int kAddButton = 1;
inline constexpr int kDeleteButton = 2;
inline constexpr int kUpdateButton = 3;
inline constexpr int kNextButton = 4;
inline constexpr int kPreviousButton = 5;
inline constexpr int kSolveButton = 6;
inline constexpr int kPredictButton = 7;
inline constexpr int kExitButton = 8;
inline constexpr int kResetButton = 9;
inline constexpr int kSaveMatrixButton = 10;
inline constexpr int kLoadMatrixButton = 11;
inline constexpr int kButtonCount = 11;

struct WindowCommand {
  int button;                  // n of Button n
  std::string_view caption;    // the button's caption on the window
  void (TForm2::*click)();     // the click handler
  std::string_view scriptWord; // the runner's command word
  std::string_view toolTip;    // what the button does, and the files it reads and writes
};

// Button1..Button11, in that order.
std::span<const WindowCommand> windowCommands();

// The command of Button n (1..kButtonCount).
const WindowCommand& windowCommand(int button);

// The command the runner knows by word, nullptr for none.
const WindowCommand* commandWithScriptWord(std::string_view word);

}  // namespace ham
