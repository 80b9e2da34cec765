// Edit > Undo and Redo of the pairs: a view of the one history of the pairs
// (ui/pairs/pairs_history.h), which the script's undo and redo share.
#pragma once

#include <QAction>
#include <QCoreApplication>
#include <QMenu>

#include "ui/window/model.h"

namespace ham::qt {

class PairsUndoActions {
  Q_DECLARE_TR_FUNCTIONS(PairsUndoActions)

 public:
  // Puts Undo and Redo at the top of menu, a separator between them and the
  // commands there; triggered, they undo or redo through form's commands, as
  // the script's undo and redo do. form must outlive the actions, which
  // menu owns.
  PairsUndoActions(ham::TForm2& form, QMenu& menu);

  // Shows the history as it stands: each action is enabled when there is a
  // change to take back or make again, and names it ("&Undo Add").
  void refresh();

 private:
  QAction* undo_;
  QAction* redo_;
};

}  // namespace ham::qt
