/*
 * Asks the user through modal Qt dialogs over one parent widget. Folders come from the static
 * directory chooser, pattern-set files from a QFileDialog set up here, and questions and warnings
 * share one message box helper. A cancelled dialog comes back as an empty path or false, so a
 * caller has to test the result before using it.
 */
#include "qt/pairs/file_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>

#include "qt/boxes/fit.h"
#include "qt/files/path_dialog.h"
#include "qt/pairs/new_set_dialog.h"
#include "qt/window/dialogs.h"
#include "qt/window/layout.h"
#include "ui/pairs/pattern_file_writer.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::qt {
namespace {

QString title() { return QString::fromLatin1(kWindowTitle); }

QString patternFolderTitle(const char* verb) {
  return QStringLiteral("%1 the pattern files %2 and %3")
      .arg(QLatin1String(verb), QLatin1String(ham::kAPatternFileName), QLatin1String(ham::kBPatternFileName));
}

}  // namespace

QString QtPairsDialogs::choosePath(Choice choice) {
  if (choice == Choice::ImportFolder || choice == Choice::ExportFolder) {
    return QFileDialog::getExistingDirectory(
        parent_, patternFolderTitle(choice == Choice::ImportFolder ? "Import from a folder" : "Export into a folder"));
  }
  const bool save = choice == Choice::SavePairs;
  QFileDialog dialog(parent_, save ? QStringLiteral("Save Pairs") : QStringLiteral("Load Pairs"));
  dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  // AnyFile lets the user type a name that does not exist yet; ExistingFile accepts only a file
  // that is there.
  dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
  prepareFileDialog(dialog, qtNameFilter(ham::kPatternSetFileFilter));
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

bool QtPairsDialogs::ask(const QString& question) {
  // Any result other than Yes counts as no.
  return showMessageBox(parent_, QMessageBox::Question, title(), question, QMessageBox::Yes | QMessageBox::No,
                        QMessageBox::Yes) == QMessageBox::Yes;
}

void QtPairsDialogs::warn(const QString& text) { showMessageBox(parent_, QMessageBox::Warning, title(), text); }

bool QtPairsDialogs::chooseNewSet(ham::PatternShape& a, ham::PatternShape& b) {
  NewSetDialog dialog(parent_);
  if (dialog.exec() != QDialog::Accepted) return false;
  // Copied only after OK, so a cancel leaves the caller's shapes as they were.
  a = dialog.aShape();
  b = dialog.bShape();
  return true;
}

}  // namespace ham::qt
