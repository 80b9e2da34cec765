/*
 * Ties the window model's pairs to the pair table, the undo menu, the autosave and the pattern
 * files. Commands that bring in a set fill a local one first and pass it to install only when that
 * succeeded, so a failed read or a dismissed dialog leaves the active set alone. The model reports
 * changes to tableChanged, which refreshes the screen and, when the pairs themselves changed, the
 * history and the autosave. Failures travel as ham::Status to warned, which shows the message and
 * tells the caller to stop.
 */
#include "qt/pairs/controller.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMenu>
#include <QStandardPaths>
#include <QStatusBar>
#include <exception>
#include <utility>

#include "qt/pairs/active_set_controls.h"
#include "ui/files/text_lines.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/autosave.h"
#include "ui/pairs/pairs_history.h"
#include "ui/pairs/pattern_file_import.h"
#include "ui/pairs/pattern_file_writer.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/setup/form.h"
#include "ui/setup/lengths.h"
#include "ui/window/commands.h"

namespace ham::qt {
namespace {

constexpr const char* kScriptAutosaveFileName = "script-autosave.pairs";

QString inDataFolder(const QString& name) {
  return QDir(QStandardPaths::writableLocation(QStandardPaths::AppDataLocation)).filePath(name);
}

// The folder the program works in, as its canonical absolute path (the path
// as it is when the folder has gone).
QString workingFolder() {
  const QString current = QDir::currentPath();
  const QString canonical = QFileInfo(current).canonicalFilePath();
  return canonical.isEmpty() ? current : canonical;
}

// Paths cross to the ham functions as bytes in the file system's encoding. fromLocal is the way
// back, used for their messages too, since those can hold paths.
std::string local(const QString& path) { return QFile::encodeName(path).toStdString(); }
QString fromLocal(const std::string& text) { return QFile::decodeName(QByteArray::fromStdString(text)); }

std::string inFolder(const QString& folder, const char* name) { return local(QDir(folder).filePath(QLatin1String(name))); }

// The first separator of menu, where the commands go; none when it has none.
QAction* firstSeparator(const QMenu& menu) {
  for (QAction* action : menu.actions()) {
    if (action->isSeparator()) return action;
  }
  return nullptr;
}

}  // namespace

QString defaultAutosavePath() {
  // The name is derived from the canonical working folder, so one folder reached through a link
  // and directly gives the same file. It is worked out at the call; a later change of folder does
  // not move a path already handed to the controller.
  return inDataFolder(QString::fromStdString(ham::autosaveFileName(workingFolder().toUtf8().toStdString())));
}

QString scriptAutosavePath() { return inDataFolder(QLatin1String(kScriptAutosaveFileName)); }

// The window is the parent and deletes the controller. Dialogs passed in stay the caller's and
// must outlive it; without them it makes its own. dialogs_ is initialised from *ownDialogs_, so
// ownDialogs_ has to be declared before it in the class, whatever order this list has.
PairsController::PairsController(AppWindow& window, QString autosavePath, PairsDialogs* dialogs)
    : QObject(&window),
      window_(window),
      autosavePath_(std::move(autosavePath)),
      ownDialogs_(dialogs != nullptr ? nullptr : std::make_unique<QtPairsDialogs>(&window)),
      dialogs_(dialogs != nullptr ? *dialogs : *ownDialogs_),
      table_(new PairTableView),
      undoActions_(window.form().model(), *window.editMenu()) {
  window.addPanel(table_, tr("Pairs"), Qt::LeftDockWidgetArea);
  table_->onRowChosen([this](int k) { window_.form().model().rowClick(k); });
  addFileCommands(*window.fileMenu());
  window.form().model().setTableListener(this);
  // Fills the table from the set as it stands, without waiting for a reported change.
  table_->refresh();
  // A basin radius holds for the matrix it was found on: Solve and Load
  // Matrix take it away.
  for (const int n : {ham::kSolveButton, ham::kLoadMatrixButton}) {
    // The click alone clears the radius, whether or not the command then succeeds.
    connect(window.form().controls().button[n], &QPushButton::clicked, this,
            [this] { table_->pairModel().clearBasinRadius(); });
  }
}

void PairsController::addFileCommands(QMenu& menu) {
  // Looked up once, so each insertion goes before the same separator and the commands keep the
  // order of the calls below. When it is null, Qt appends to the end of the menu instead.
  QAction* before = firstSeparator(menu);
  const auto add = [&](const QString& text, QKeySequence shortcut, void (PairsController::*command)()) {
    auto* action = new QAction(text, &menu);
    action->setShortcut(shortcut);
    connect(action, &QAction::triggered, this, command);
    menu.insertAction(before, action);
  };
  add(tr("&New Set..."), QKeySequence::New, &PairsController::newSet);
  add(tr("&Save Pairs..."), QKeySequence::Save, &PairsController::savePairs);
  add(tr("&Load Pairs..."), QKeySequence::Open, &PairsController::loadPairs);
  menu.insertSeparator(before);
  add(tr("&Import pattern files..."), {}, &PairsController::importPatternFiles);
  add(tr("&Export pattern files..."), {}, &PairsController::exportPatternFiles);
}

void PairsController::offerRestore() {
  ham::PatternSet set;
  if (warned(ham::readAutosave(local(autosavePath_), set))) return;
  // An autosave without pairs has nothing to restore, so no question is asked.
  if (set.pairs.empty()) return;
  const QString question = tr("The pairs of the last session in %1 were kept: %2.\nRestore them?")
                               .arg(QDir::toNativeSeparators(workingFolder()),
                                    fromLocal(ham::counted(set.pairs.size(), "pair")));
  if (dialogs_.ask(question)) install("Restore", std::move(set));
}

void PairsController::tableChanged(ham::TableChange change) {
  // Cleared ahead of the refresh, so that the table is not refreshed with a radius found for the
  // earlier pairs.
  if (change == ham::TableChange::Pairs) table_->pairModel().clearBasinRadius();
  table_->refresh();
  // Done for every kind of change, before the early return, so the classic controls always follow
  // the kind of set now active.
  showActiveSetControls(window_.form().controls(), ham::activeSet().gridSet() != nullptr);
  if (change != ham::TableChange::Pairs) return;
  showHistory();
  const ham::Status saved = ham::autosavePatterns(local(autosavePath_));
  // Warns once per run of failures. If two edits in a row cannot be saved, only the first opens a
  // dialog; a save that works resets the flag, and the next failure warns again.
  if (!saved.ok() && !autosaveFailing_) {
    dialogs_.warn(tr("The pairs cannot be kept in the autosave:\n%1").arg(fromLocal(saved.message())));
  }
  autosaveFailing_ = !saved.ok();
}

void PairsController::pairsEditRecorded(const std::string& label) {
  // Shown without a timeout, so it stays until another message replaces it or showHistory takes it
  // down.
  if (label == "Reset") window_.statusBar()->showMessage(resetSentence());
}

void PairsController::showHistory() {
  undoActions_.refresh();
  // The hint holds only while Reset is the edit that Undo would take back and nothing has been
  // undone. After a further edit, or after undoing the Reset, it would mislead and is removed.
  const bool afterReset = ham::undoablePairsEdit() == "Reset" && !ham::redoablePairsEdit();
  // The text is compared first, so a message from another command is left standing.
  if (!afterReset && window_.statusBar()->currentMessage() == resetSentence()) window_.statusBar()->clearMessage();
}

QString PairsController::resetSentence() { return tr("The pairs were reset: Edit > Undo (Ctrl+Z) brings them back"); }

void PairsController::savePairs() {
  const QString path = dialogs_.choosePath(PairsDialogs::Choice::SavePairs);
  // The order of the tests matters: an empty path means no file was chosen, and the write must not
  // run with it.
  if (path.isEmpty() || warned(ham::writePatternSetFile(local(path), ham::activePatternSet()))) return;
  window_.statusBar()->showMessage(tr("Wrote the pairs to %1").arg(QDir::toNativeSeparators(path)));
}

void PairsController::loadPairs() {
  const QString path = dialogs_.choosePath(PairsDialogs::Choice::LoadPairs);
  if (!path.isEmpty()) loadPairsFile(path);
}

void PairsController::loadPairsFile(const QString& path) {
  ham::PatternSet set;
  if (warned(ham::readPatternSetFile(local(path), set))) return;
  install("Load Pairs", std::move(set));
  // Has to follow install, because it reads the lengths from the active set; the local set has
  // been moved away by then.
  offerSetupLengths();
}

void PairsController::newSet() {
  ham::PatternSet set;
  if (!dialogs_.chooseNewSet(set.a, set.b)) return;
  install("New Set", std::move(set));
  offerSetupLengths();
}

void PairsController::offerSetupLengths() {
  const ham::PatternSet set = ham::activePatternSet();
  const std::string mismatch = ham::setupLengthMismatch(set, ham::kSetupFileName);
  // An empty text means the setup file's lengths need no change, so nothing is asked.
  if (mismatch.empty()) return;
  const std::string warning = ham::strideWarning(set.a.length, set.b.length);
  const QString question = tr("%1 has A Len and B Len other than the set's.\nWrite A Len %2 and B Len %3 into it?%4")
                               .arg(QLatin1String(ham::kSetupFileName))
                               .arg(set.a.length)
                               .arg(set.b.length)
                               .arg(warning.empty() ? QString() : "\n\n" + fromLocal(warning));
  // A refusal ends the method before anything is written, and a failed write is reported by
  // warned; the status line is reached only after a successful write.
  if (!dialogs_.ask(question) || warned(ham::writeSetupLengths(set, ham::kSetupFileName))) return;
  window_.statusBar()->showMessage(tr("Wrote A Len %1 and B Len %2 to %3")
                                       .arg(set.a.length)
                                       .arg(set.b.length)
                                       .arg(QLatin1String(ham::kSetupFileName)));
}

void PairsController::importPatternFiles() {
  const QString folder = dialogs_.choosePath(PairsDialogs::Choice::ImportFolder);
  if (folder.isEmpty()) return;
  // The import is given the active set's A and B shapes to read the files with. Unlike Load Pairs
  // and New Set, no question about the setup lengths follows.
  const ham::PatternSet active = ham::activePatternSet();
  ham::PatternSet set;
  if (!warned(ham::importPatternFiles(inFolder(folder, ham::kAPatternFileName),
                                      inFolder(folder, ham::kBPatternFileName), active.a, active.b, set))) {
    install("Import", std::move(set));
  }
}

void PairsController::exportPatternFiles() {
  const QString folder = dialogs_.choosePath(PairsDialogs::Choice::ExportFolder);
  if (folder.isEmpty()) return;
  const std::string a = inFolder(folder, ham::kAPatternFileName);
  const std::string b = inFolder(folder, ham::kBPatternFileName);
  try {
    ham::writePatternFiles(ham::activePatternSet(), a, b);
  } catch (const std::exception& error) {
    // writePatternFiles reports failure by throwing, unlike the calls that return a Status, so the
    // exception is turned into one for warned. Both paths are named because the exception may
    // concern either. The return keeps the success message from showing.
    warned(ham::Status::failure(a + ", " + b + ": cannot write (" + error.what() + ")"));
    return;
  }
  window_.statusBar()->showMessage(tr("Wrote %1 and %2 to %3")
                                       .arg(QLatin1String(ham::kAPatternFileName), QLatin1String(ham::kBPatternFileName),
                                            QDir::toNativeSeparators(folder)));
}

void PairsController::install(const std::string& label, ham::PatternSet set) {
  // Restore, Load Pairs, New Set and Import all end here. The change goes through the model, which
  // reports back to this object as the table's listener.
  window_.form().model().installSet(label, std::move(set));
}

bool PairsController::warned(const ham::Status& outcome) {
  // True means failure, already shown to the user, so callers can write if (warned(...)) return.
  if (outcome.ok()) return false;
  dialogs_.warn(fromLocal(outcome.message()));
  return true;
}

}  // namespace ham::qt
