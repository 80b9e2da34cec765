// The file dialogs and the modal boxes of the program on Qt.
#pragma once

#include <QFileDialog>
#include <QString>
#include <string>
#include <string_view>
#include <utility>

#include "ui/screen/controls.h"

namespace ham::qt {

// Turns a filter of "description|pattern" pairs, all separated by bars, into
// Qt's form: "Matrix(*.wmat1)|*.wmat1" gives "Matrix (*.wmat1)". A pattern list
// "*.a;*.b" becomes "*.a *.b"; a description's own parenthesised part is
// replaced by the pattern. A description without a pattern keeps "*".
QString qtNameFilter(std::string_view filter);

// An open or save dialog over every type of the filter, the first one
// selected: a save dialog adds the extension of the type chosen to a name
// typed without one, an open dialog also offers "All files (*)"
// (prepareFileDialog); no question before replacing a file, no check that
// the chosen file exists.
class QtFileDialog final : public ham::FileDialog {
 public:
  QtFileDialog(QWidget* parent, QFileDialog::AcceptMode mode) : parent_(parent), mode_(mode) {}
  bool execute(const std::string& filter, std::string& fileName) override;

 private:
  QWidget* parent_;
  QFileDialog::AcceptMode mode_;
};

// The input box, the message box and the error report, over parent. The
// message box and the error report carry the application's title (the
// program's display name), whatever title the model asks for; the input box
// carries its own title and returns its text when confirmed, the text it was
// given when cancelled.
class QtDialogs final : public ham::Dialogs {
 public:
  QtDialogs(QWidget* parent, std::string applicationTitle)
      : parent_(parent), applicationTitle_(std::move(applicationTitle)) {}
  std::string inputBox(const std::string& title, const std::string& prompt, const std::string& text) override;
  void messageBox(const std::string& text) override;
  void errorReport(const std::string& title, const std::string& text) override;

 private:
  QWidget* parent_;
  std::string applicationTitle_;
};

}  // namespace ham::qt
