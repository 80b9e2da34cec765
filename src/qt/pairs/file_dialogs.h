// What the pairs' File menu commands ask the user: a file or a folder, a
// yes-or-no question, a warning. The Qt tests answer through their own
// PairsDialogs.
#pragma once

#include <QString>

#include "ui/pairs/pattern_set.h"

class QWidget;

namespace ham::qt {

class PairsDialogs {
 public:
  enum class Choice {
    SavePairs,     // a pattern-set file to write
    LoadPairs,     // an existing pattern-set file
    ImportFolder,  // the folder holding adata100.dat and bdata100.dat
    ExportFolder,  // the folder to write them to
  };
  virtual ~PairsDialogs() = default;
  // The chosen path; empty when the user cancels.
  virtual QString choosePath(Choice choice) = 0;
  // A question with Yes and No buttons: true for Yes.
  virtual bool ask(const QString& question) = 0;
  // A warning with one OK button.
  virtual void warn(const QString& text) = 0;
  // The sides of a new set (File > New Set...); false when the user cancels.
  virtual bool chooseNewSet(ham::PatternShape& a, ham::PatternShape& b) = 0;
};

// The same through QFileDialog and QMessageBox over parent, titled after the
// window; a pattern-set file to save gets ".pairs" when typed without an
// extension.
class QtPairsDialogs final : public PairsDialogs {
 public:
  explicit QtPairsDialogs(QWidget* parent) : parent_(parent) {}
  QString choosePath(Choice choice) override;
  bool ask(const QString& question) override;
  void warn(const QString& text) override;
  bool chooseNewSet(ham::PatternShape& a, ham::PatternShape& b) override;

 private:
  QWidget* parent_;
};

}  // namespace ham::qt
