/*
 * Adds two actions to a menu and keeps their text and enabled state in step with the pairs'
 * history. A trigger only calls the form; the actions change their look in refresh() alone, so it
 * has to be called whenever the history has moved.
 */
#include "qt/pairs/undo_actions.h"

#include <optional>
#include <string>

#include "ui/pairs/pairs_history.h"

namespace ham::qt {
namespace {

// Enables action when there is a change, and names it after prefix.
void show(QAction& action, const QString& prefix, const std::optional<std::string>& change) {
  action.setEnabled(change.has_value());
  action.setText(change ? prefix + u' ' + QString::fromStdString(*change) : prefix);
}

}  // namespace

PairsUndoActions::PairsUndoActions(ham::TForm2& form, QMenu& menu)
    : undo_(new QAction(&menu)), redo_(new QAction(&menu)) {
  undo_->setShortcut(QKeySequence::Undo);
  undo_->setToolTip(tr("Take back the last change to the pairs"));
  // The action is also the connection's context, so the connection ends with it.
  QObject::connect(undo_, &QAction::triggered, undo_, [&form] { form.undoPairs(); });
  redo_->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z));
  redo_->setToolTip(tr("Make the change to the pairs that Undo took back again"));
  QObject::connect(redo_, &QAction::triggered, redo_, [&form] { form.redoPairs(); });
  // Both actions go before the same first entry, which puts Undo above Redo. In an empty menu
  // before is null, the actions are appended and no separator is needed.
  QAction* before = menu.actions().isEmpty() ? nullptr : menu.actions().first();
  menu.insertAction(before, undo_);
  menu.insertAction(before, redo_);
  if (before != nullptr) menu.insertSeparator(before);
  refresh();
}

void PairsUndoActions::refresh() {
  show(*undo_, tr("&Undo"), ham::undoablePairsEdit());
  show(*redo_, tr("&Redo"), ham::redoablePairsEdit());
}

}  // namespace ham::qt
