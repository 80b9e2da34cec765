// The headless runner's screen: plain values for the controls, the log pane
// streamed to stdout, the dialogs written to stderr as one line each.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ui/screen/controls.h"
#include "ui/script/exit_status.h"
#include "ui/script/script_window.h"
#include "ui/script/stdout_log.h"
#include "ui/window/run_curve.h"

namespace ham {

class RunnerCheckBox : public CheckBox {
 public:
  bool checked() const override { return checked_; }
  void setChecked(bool checked) override { checked_ = checked; }

 private:
  bool checked_ = false;
};

class RunnerTextField : public TextField {
 public:
  void setText(std::string_view text) override { text_.assign(text); }
  const std::string& text() const { return text_; }

 private:
  std::string text_;
};

// Position within [min, max]; relative steps stop at the ends.
class RunnerProgressBar : public ProgressBar {
 public:
  void setRange(int min, int max) override;
  void stepBy(int delta) override;
  int position() const { return position_; }

 private:
  int min_ = 0;
  int max_ = 100;
  int position_ = 0;
};

// A file dialog answered by the script: the path to confirm, or none to cancel.
class ScriptedFileDialog : public FileDialog {
 public:
  void setAnswer(std::optional<std::string> answer) { answer_ = std::move(answer); }
  bool execute(const std::string& filter, std::string& fileName) override;

 private:
  std::optional<std::string> answer_;
};

// Each box as one stderr line, after stdout has been flushed. An input box
// answers with its default text.
class StderrDialogs : public Dialogs {
 public:
  explicit StderrDialogs(StdoutLog& out) : out_(out) {}
  std::string inputBox(const std::string& title, const std::string& prompt, const std::string& text) override;
  void messageBox(const std::string& text) override;
  void errorReport(const std::string& title, const std::string& text) override;

 private:
  StdoutLog& out_;
};

// Every control of the runner's window, wired into one Screen.
class RunnerScreen {
 public:
  explicit RunnerScreen(std::string programPath);
  const Screen& screen() const { return screen_; }

  RunnerCheckBox box[17];
  RunnerTextField edit1;
  RunnerTextField edit2;
  StdoutLog out;
  RunnerProgressBar progressBar1;
  ScriptedFileDialog openDialog1;
  ScriptedFileDialog saveDialog1;
  StderrDialogs dialogs{out};
  RunCurve curve;  // the series of the last training run

 private:
  std::unique_ptr<ProcessList> processes_;
  Screen screen_;
};

// The runner's screen and window model as the window a script drives.
class RunnerWindow : public ScriptWindow {
 public:
  // screen and form must outlive this.
  RunnerWindow(RunnerScreen& screen, TForm2& form) : screen_(screen), form_(form) {}
  const Screen& screen() const override { return screen_.screen(); }
  TForm2& form() override { return form_; }
  StdoutLog& out() override { return screen_.out; }
  void click(const WindowCommand& button, const std::optional<std::string>& dialogAnswer) override;
  void chooseRow(std::int32_t k) override { form_.rowClick(k); }
  WindowReadout readout() const override;
  const RunCurve& curve() const override { return screen_.curve; }

 private:
  RunnerScreen& screen_;
  TForm2& form_;
};

}  // namespace ham
