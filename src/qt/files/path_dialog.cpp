/*
 * Runs Qt's file dialogs and hands back the one path picked, or an empty string. Both ask
 * functions set the accept mode before prepareFileDialog, which branches on it, and run the dialog
 * last.
 */
#include "qt/files/path_dialog.h"

#include <QRegularExpression>

namespace ham::qt {
namespace {

QString chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

// The extension of the first pattern of a filter in Qt's form: "wmat1" for
// "Matrix (*.wmat1)", "" for "All files (*)".
QString filterSuffix(const QString& filter) {
  // The capture stops at a space, "*", "?" or ")", so "Text (*.txt *.log)" gives "txt".
  static const QRegularExpression firstPattern(QStringLiteral("\\(\\s*\\*\\.([^\\s*?)]+)"));
  return firstPattern.match(filter).captured(1);
}

}  // namespace

void prepareFileDialog(QFileDialog& dialog, const QString& filters) {
  if (dialog.acceptMode() == QFileDialog::AcceptOpen) {
    dialog.setNameFilters(filters.split(QStringLiteral(";;")) << QObject::tr("All files (*)"));
    return;
  }
  dialog.setNameFilter(filters);
  // Set once by hand, as filterSelected comes only when the user picks a filter; value(0) gives an
  // empty string should there be no filter.
  dialog.setDefaultSuffix(filterSuffix(dialog.nameFilters().value(0)));
  QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog,
                   [&dialog](const QString& filter) { dialog.setDefaultSuffix(filterSuffix(filter)); });
}

QString askSavePath(QWidget* parent, const QString& title, const QString& start, const QString& filters) {
  QFileDialog dialog(parent, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  prepareFileDialog(dialog, filters);
  return chosen(dialog);
}

QString askOpenPath(QWidget* parent, const QString& title, const QString& filters) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  prepareFileDialog(dialog, filters);
  return chosen(dialog);
}

}  // namespace ham::qt
