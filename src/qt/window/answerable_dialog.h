// A file dialog of the window that a script can answer instead of the user:
// it stands between the window model and the dialog it forwards to.
#pragma once

#include <optional>
#include <string>

#include "ui/screen/controls.h"

namespace ham::qt {

// Forwards to next, or, while answered ahead, is not shown at all.
class AnswerableFileDialog final : public ham::FileDialog {
 public:
  explicit AnswerableFileDialog(ham::FileDialog& next) : next_(next) {}
  bool execute(const std::string& filter, std::string& fileName) override;

  // Until forgetAnswer(), the dialog is not shown: answer confirms it with
  // its path, none cancels it.
  void answerAhead(std::optional<std::string> answer) { ahead_ = std::move(answer); }
  void forgetAnswer() { ahead_.reset(); }

 private:
  ham::FileDialog& next_;
  // Set while a script answers: the path, or none to cancel.
  std::optional<std::optional<std::string>> ahead_;
};

}  // namespace ham::qt
