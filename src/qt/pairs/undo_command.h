// One change to the pairs on the window's undo stack. The window model keeps
// the states themselves (ui/pairs/pairs_history.h); the command undoes and
// redoes its change through the model, so the stack and the model's history
// step together.
#pragma once

#include <QUndoCommand>

#include "ui/window/model.h"

namespace ham::qt {

class PairsEditCommand final : public QUndoCommand {
 public:
  // The change named text has just been made and recorded by form, which
  // must outlive the command; the stack's first redo (on push) is skipped.
  PairsEditCommand(ham::TForm2& form, const QString& text) : QUndoCommand(text), form_(form) {}

  void undo() override { form_.undoPairs(); }
  void redo() override;

 private:
  ham::TForm2& form_;
  bool pushed_ = false;
};

}  // namespace ham::qt
