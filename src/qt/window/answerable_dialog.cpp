#include "qt/window/command_watch.h"

namespace ham::qt {

bool FileDialogWatch::execute(const std::string& filter, std::string& fileName) {
  bool confirmed = false;
  if (!ahead_) {
    confirmed = next_.execute(filter, fileName);
  } else if (*ahead_) {
    fileName = **ahead_;
    confirmed = true;
  }
  if (confirmed) chosen_ = fileName;
  return confirmed;
}

std::string DialogsWatch::inputBox(const std::string& title, const std::string& prompt, const std::string& text) {
  return next_.inputBox(title, prompt, text);
}

void DialogsWatch::messageBox(const std::string& text) { next_.messageBox(text); }

void DialogsWatch::errorReport(const std::string& title, const std::string& text) {
  ++errorReports_;
  next_.errorReport(title, text);
}

}  // namespace ham::qt
