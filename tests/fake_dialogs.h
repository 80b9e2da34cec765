// A Dialogs double that records every box it is asked to show; free of any
// test framework, so the Qt tests use it too.
#pragma once

#include <string>

#include "ui/screen/controls.h"

namespace ham::test {

// Every box shown, one line each, in the order asked.
class FakeDialogs : public Dialogs {
 public:
  std::string inputBox(const std::string& title, const std::string& prompt, const std::string& text) override {
    shown += "[input] " + title + " | " + prompt + " | " + text + "\n";
    return text;
  }
  void messageBox(const std::string& text) override { shown += "[message] " + text + "\n"; }
  void errorReport(const std::string& title, const std::string& text) override {
    shown += "[error] " + title + " | " + text + "\n";
  }
  std::string shown;
};

}  // namespace ham::test
