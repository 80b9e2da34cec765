/*
 * Gives a script plain objects in place of a window's controls, so that it can drive the form
 * without one. RunnerScreen points one Screen at its own members and therefore has to stay where
 * it was built. RunnerWindow sets a dialog's answer, then calls the button's handler, and readout
 * reports what the controls hold afterwards.
 */
#include "app/runner/stdio_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "ui/processes/system_list.h"

namespace ham {

void RunnerProgressBar::setRange(int min, int max) {
  min_ = min;
  // A max below min leaves a range of the single value min, so the clamp below gets its bounds in
  // order.
  max_ = std::max(min, max);
  position_ = std::clamp(position_, min_, max_);
}

void RunnerProgressBar::stepBy(int delta) {
  // Added in 64 bits, so a huge delta stops at an end of the range instead of overflowing int.
  const long long moved = static_cast<long long>(position_) + delta;
  position_ = static_cast<int>(std::clamp<long long>(moved, min_, max_));
}

bool ScriptedFileDialog::execute(const std::string& /*filter*/, std::string& fileName) {
  if (!answer_) return false;
  fileName = *answer_;
  return true;
}

std::string StderrDialogs::inputBox(const std::string& title, const std::string& prompt, const std::string& text) {
  writeStderrLine(out_, "[input] " + title + " | " + prompt + " | " + text);
  return text;
}

void StderrDialogs::messageBox(const std::string& text) { writeStderrLine(out_, "[message] " + text); }

void StderrDialogs::errorReport(const std::string& title, const std::string& text) {
  writeStderrLine(out_, "[error] " + title + " | " + text);
}

RunnerScreen::RunnerScreen(std::string programPath) : processes_(makeSystemProcessList()) {
  for (int n = 1; n <= 16; ++n) screen_.checkBox[n] = &box[n];
  screen_.edit1 = &edit1;
  screen_.edit2 = &edit2;
  screen_.memo1 = &out;
  screen_.progressBar1 = &progressBar1;
  screen_.openDialog1 = &openDialog1;
  screen_.saveDialog1 = &saveDialog1;
  screen_.dialogs = &dialogs;
  screen_.processes = processes_.get();
  screen_.programPath = std::move(programPath);
  screen_.runObserver = &curve;
  screen_.guardExitCode = kGuardExitCode;
}

void RunnerWindow::click(const WindowCommand& button, const std::optional<std::string>& dialogAnswer) {
  // Set before the handler runs, because the handler may open the dialog; an empty answer replaces
  // an earlier one and cancels.
  if (button.button == kSaveMatrixButton) screen_.saveDialog1.setAnswer(dialogAnswer);
  if (button.button == kLoadMatrixButton) screen_.openDialog1.setAnswer(dialogAnswer);
  (form_.*button.click)();
}

WindowReadout RunnerWindow::readout() const {
  return {screen_.edit1.text(), screen_.edit2.text(), screen_.progressBar1.position()};
}

}  // namespace ham
