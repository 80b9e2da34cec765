// The pairs around the main form: the pair table docked beside it, the File
// menu's New Set, Save Pairs, Load Pairs, Import and Export, Edit > Undo and
// Redo of every change to the pairs, and the autosave of the
// active set after every change of the pairs, with the offer to restore it at
// the next start. The table's basin radius goes at every change of the
// pairs, Solve and Load Matrix.
#pragma once

#include <QObject>
#include <QString>
#include <memory>

#include "qt/pairs/file_dialogs.h"
#include "qt/pairs/table_view.h"
#include "qt/pairs/undo_actions.h"
#include "output/status.h"
#include "qt/window/top_level.h"
#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham::qt {

// The autosave of the current working folder, in the user's data folder
// (QStandardPaths::AppDataLocation): one file a folder, named by
// ham::autosaveFileName from the folder's canonical absolute path, so that
// pairs made in one folder are offered again in that folder only.
QString defaultAutosavePath();
// The autosave of a session played from a script, in the same folder: kept
// apart, so that a script never overwrites the pairs of the user's sessions.
QString scriptAutosavePath();

class PairsController final : public QObject, public ham::PatternTableListener {
 public:
  // Docks the pair table in window, adds the File menu commands before its
  // Exit and makes the window model tell this controller of every change.
  // dialogs, when given, stand in for the Qt dialogs and must outlive the
  // window. The window owns the controller.
  PairsController(AppWindow& window, QString autosavePath, PairsDialogs* dialogs = nullptr);

  // At start: when the autosave holds pairs, asks whether to restore them
  // (naming the working folder and the count of pairs) and if so makes them
  // the active set. An autosave that cannot be read is
  // reported and left as it is.
  void offerRestore();

  // Makes the pattern-set file at path the active set, as Load Pairs does;
  // a file that cannot be read is shown in a warning and changes nothing.
  void loadPairsFile(const QString& path);

  // Brings the table and the main form's controls up to date (while a
  // bitmap set is active, the check boxes and the buttons that read them are
  // disabled); after changed pairs, drops the table's basin radius, shows
  // the undo history in Edit > Undo and Redo (the history moves only in the
  // commands that change the pairs: edits, loads, undo and redo, from the
  // window or a script) and writes the autosave (a failure is reported once,
  // until a write succeeds again).
  void tableChanged(ham::TableChange change) override;

  // After Reset the status line says how to bring the pairs back, until the
  // history moves on (Undo, Redo or the next change).
  void pairsEditRecorded(const std::string& label) override;

  // Makes set the active set as the edit label, undoable (the listener then
  // hears of it).
  void install(const std::string& label, ham::PatternSet set);

  PairTableView& table() const { return *table_; }

 private:
  void addFileCommands(QMenu& menu);
  void newSet();
  // After New Set and Load Pairs: when the setup file's A Len or B Len is
  // not the active set's, asks whether to write the set's lengths into it
  // (writeSetupLengths; a problem is shown as a warning).
  void offerSetupLengths();
  void savePairs();
  void loadPairs();
  void importPatternFiles();
  void exportPatternFiles();
  // Shows the undo history in the Edit menu; takes the Reset sentence away
  // once Reset is no longer the latest change, nothing undone after it.
  void showHistory();
  // The status line's sentence after Reset.
  static QString resetSentence();
  // Shows the failure of a command as a warning; true when there was one.
  bool warned(const ham::Status& outcome);

  AppWindow& window_;
  QString autosavePath_;
  std::unique_ptr<PairsDialogs> ownDialogs_;
  PairsDialogs& dialogs_;
  PairTableView* table_;
  PairsUndoActions undoActions_;
  bool autosaveFailing_ = false;
};

}  // namespace ham::qt
