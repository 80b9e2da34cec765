/*
 * Returns a script's answer in place of the dialog's; an empty inner optional cancels and leaves
 * fileName untouched.
 */
#include "qt/window/answerable_dialog.h"

namespace ham::qt {

bool AnswerableFileDialog::execute(const std::string& filter, std::string& fileName) {
  if (!ahead_) return next_.execute(filter, fileName);
  if (!*ahead_) return false;
  fileName = **ahead_;
  return true;
}

}  // namespace ham::qt
