#include "qt/pairs/undo_command.h"

namespace ham::qt {

void PairsEditCommand::redo() {
  if (!pushed_) {
    pushed_ = true;  // QUndoStack::push redoes a change the model has made already
    return;
  }
  form_.redoPairs();
}

}  // namespace ham::qt
