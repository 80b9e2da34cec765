// A window model over plain test doubles: boxes and fields that keep their
// values, dialogs that record what they were asked, a process list that
// returns what the test sets.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "fake_dialogs.h"
#include "test_support.h"
#include "ui/pairs/pairs_history.h"
#include "ui/pairs/pattern_table.h"
#include "ui/window/model.h"

namespace ham::test {

class FakeCheckBox : public CheckBox {
 public:
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }

 private:
  bool checked_ = false;
};

class FakeTextField : public TextField {
 public:
  void setText(std::string_view text) override { text_ = text; }
  std::string text_;
};

class FakeProgressBar : public ProgressBar {
 public:
  void setRange(int, int) override {}
  void stepBy(int) override {}
};

class FakeFileDialog : public FileDialog {
 public:
  bool execute(const std::string&, std::string& fileName) override {
    ++shown;
    if (!answer) return false;
    fileName = *answer;
    return true;
  }
  std::optional<std::string> answer;
  int shown = 0;
};


// This process runs as user 1000 in /home/ham/work; the list holds it and
// init unless the test sets other processes.
class FakeProcessList : public ProcessList {
 public:
  Status list(std::vector<ProcessEntry>& out, ProcessEntry& ownEntry) override {
    out = processes;
    ownEntry = self;
    return failure ? Status::failure(*failure) : Status();
  }
  // A process with the file name run by this process's user in its folder.
  ProcessEntry here(const std::string& fileName) const { return {fileName, self.owner, self.folder}; }

  ProcessEntry self{"morv100gDemo.exe", "1000", "/home/ham/work"};
  std::vector<ProcessEntry> processes{{"init", "0", "/"}, self};
  std::optional<std::string> failure;
};

// A fresh engine, pattern table and window over the fakes, created as the
// program creates it (layout line, then FormCreate).
class WindowTest : public EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    resetPairs();
    for (int n = 1; n <= 16; ++n) screen.checkBox[n] = &boxes[n];
    screen.edit1 = &edit1;
    screen.edit2 = &edit2;
    screen.memo1 = &log;
    screen.progressBar1 = &progress;
    screen.openDialog1 = &openDialog;
    screen.saveDialog1 = &saveDialog;
    screen.dialogs = &dialogs;
    screen.processes = &processes;
    screen.programPath = "C:\\Programs\\morv100gDemo.exe";
    form.emplace(screen);
    form->FormCreate();
  }
  void TearDown() override {
    resetPairs();
    EngineTest::TearDown();
  }

 public:
  // Ticks exactly the boxes with the given numbers.
  void tickOnly(std::initializer_list<int> numbers) {
    for (int n = 1; n <= 16; ++n) boxes[n].setChecked(false);
    for (int n : numbers) boxes[n].setChecked(true);
  }
  // The sixteen boxes by number, '1' ticked, '0' clear.
  std::string boxText() const {
    std::string text;
    for (int n = 1; n <= 16; ++n) text += boxes[n].checked() ? '1' : '0';
    return text;
  }

  FakeCheckBox boxes[17];
  FakeTextField edit1;
  FakeTextField edit2;
  FakeProgressBar progress;
  FakeFileDialog openDialog;
  FakeFileDialog saveDialog;
  FakeDialogs dialogs;
  FakeProcessList processes;
  Screen screen;
  std::optional<TForm2> form;
};

}  // namespace ham::test
