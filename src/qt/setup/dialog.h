// Edit > Setup: the setup file's nine values, each with its name, the values
// it allows and what it means. Save checks them and writes the file; a
// malformed file shows what is wrong on which line when the dialog opens.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <array>
#include <string>

#include "engine/state/setup_values.h"
#include "qt/window/top_level.h"
#include "ui/setup/form.h"

namespace ham::qt {

class SetupDialog final : public QDialog {
 public:
  // Opens the setup file at path: its values in the fields, its problems
  // ("FILE:LINE: NAME: WHAT") above them. A missing file opens the example
  // values, to be written by Save.
  explicit SetupDialog(const std::string& path, QWidget* parent = nullptr);

  QLineEdit& edit(int field) const { return *edits_[static_cast<std::size_t>(field)]; }
  QLabel& fileNote() const { return *fileNote_; }
  // The problem shown beside a field after Save; empty when none.
  QString problem(int field) const { return problems_[static_cast<std::size_t>(field)]->text(); }

  // Save: checks the fields; with any problem shows each beside its field
  // and stays open; else writes the file and closes, or shows why it could
  // not write it.
  void accept() override;

  // The warning under the fields while B Len is greater than A Len; empty
  // otherwise.
  QString strideWarning() const { return strideNote_->text(); }

 private:
  void showStrideWarning();

  std::string path_;
  ham::SetupForm form_;
  QLabel* fileNote_;
  std::array<QLineEdit*, ham::kSetupValueCount> edits_{};
  std::array<QLabel*, ham::kSetupValueCount> problems_{};
  QLabel* strideNote_ = nullptr;
};

// The first problem of the setup file at path as the setup form reads it
// ("morv100gSetup.dat:3: A Len: \"9x\" is not a whole number", or that it
// cannot be read), "" when it reads as nine valid values.
QString setupFileProblem(const std::string& path);

// Adds Edit > Setup... to window: the dialog on the working folder's setup
// file. While that file has a problem, the status line names it and a
// Setup... button beside Stop opens the dialog: checked now, after every
// Solve (which reports a bad value only as the engine does) and after the
// dialog closes. Nothing of this ends the program.
void addSetupCommand(AppWindow& window);

// At start, when the working folder has no setup file: asks whether to make
// one through the setup form or with the example's values
// (defaultSetupForm), and does so; "Not now" leaves the folder and the status
// line as they are. A file that cannot be written is shown in a warning.
// From then on, Solve in a folder without a setup file opens the setup form
// instead of a run that would end the program, and runs once the form saved
// the file. The window must have its setup command (addSetupCommand).
void offerSetupFile(AppWindow& window);

}  // namespace ham::qt
