// What a command of the window did that the status line can tell: the path
// its file dialog was answered with and whether it ended with an error
// report. Each watch stands between the window model and the dialog it
// forwards to.
#pragma once

#include <optional>
#include <string>

#include "ui/screen/controls.h"

namespace ham::qt {

// A file dialog that remembers the path of its last confirmed answer, and
// can be answered ahead by a script instead of being shown.
class FileDialogWatch final : public ham::FileDialog {
 public:
  explicit FileDialogWatch(ham::FileDialog& next) : next_(next) {}
  bool execute(const std::string& filter, std::string& fileName) override;

  // The path confirmed since the last forget(); "" when none was.
  const std::string& chosen() const { return chosen_; }
  void forget() { chosen_.clear(); }

  // Until forgetAnswer(), the dialog is not shown: answer confirms it with
  // its path, none cancels it.
  void answerAhead(std::optional<std::string> answer) { ahead_ = std::move(answer); }
  void forgetAnswer() { ahead_.reset(); }

 private:
  ham::FileDialog& next_;
  std::string chosen_;
  // Set while a script answers: the path, or none to cancel.
  std::optional<std::optional<std::string>> ahead_;
};

// The boxes of the model, counting the error reports.
class DialogsWatch final : public ham::Dialogs {
 public:
  explicit DialogsWatch(ham::Dialogs& next) : next_(next) {}
  std::string inputBox(const std::string& title, const std::string& prompt, const std::string& text) override;
  void messageBox(const std::string& text) override;
  void errorReport(const std::string& title, const std::string& text) override;

  int errorReports() const { return errorReports_; }

 private:
  ham::Dialogs& next_;
  int errorReports_ = 0;
};

}  // namespace ham::qt
