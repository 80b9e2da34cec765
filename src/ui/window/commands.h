// The window's command buttons in one table: which button, its caption, the
// click handler it runs and the word the headless runner knows it by. The Qt
// binding, the runner and the tests all take the buttons from here.
#pragma once

#include <span>
#include <string_view>

#include "ui/window/model.h"

namespace ham {

struct WindowCommand {
  int button;                  // n of Button n
  std::string_view caption;    // the button's caption on the window
  void (TForm2::*click)();     // the click handler
  std::string_view scriptWord; // the runner's command word
  std::string_view toolTip;    // what the button does, and the files it reads and writes
};

// Button1..Button11, in that order.
std::span<const WindowCommand> windowCommands();

// The command of Button n (1..11).
const WindowCommand& windowCommand(int button);

// The command the runner knows by word, nullptr for none.
const WindowCommand* commandWithScriptWord(std::string_view word);

}  // namespace ham
