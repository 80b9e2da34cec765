// File > New Set...: the two sides of a new empty set, each a length ("35")
// or a grid ("5x7"), checked as the runner's "newset" checks them, with the
// warning for a B side longer than the A side.
#pragma once

#include <QDialog>
#include <QLabel>
#include <QLineEdit>

#include "output/status.h"
#include "ui/pairs/pattern_set.h"

namespace ham::qt {

class NewSetDialog final : public QDialog {
 public:
  explicit NewSetDialog(QWidget* parent = nullptr);

  QLabel& note() const { return *note_; }

  // The shapes read when the dialog was accepted.
  const ham::PatternShape& aShape() const { return aShape_; }
  const ham::PatternShape& bShape() const { return bShape_; }

  // OK: reads both sides; a problem is shown and the dialog stays open.
  void accept() override;

 private:
  // Shows the problem of the sides as typed, or the B-longer-than-A warning.
  void check();
  // Reads both sides into the shapes; the first problem when one fails.
  ham::Status read();

  QLineEdit* a_;
  QLineEdit* b_;
  QLabel* note_;
  ham::PatternShape aShape_;
  ham::PatternShape bShape_;
};

}  // namespace ham::qt
