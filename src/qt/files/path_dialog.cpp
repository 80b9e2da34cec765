#include "qt/files/path_dialog.h"

namespace ham::qt {
namespace {

QString chosen(QFileDialog& dialog) {
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
  return dialog.selectedFiles().constFirst();
}

}  // namespace

void prepareFileDialog(QFileDialog& dialog, const QString& filter, const QString& defaultSuffix) {
  if (dialog.acceptMode() == QFileDialog::AcceptOpen) {
    dialog.setNameFilters({filter, QObject::tr("All files (*)")});
  } else {
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(defaultSuffix);
  }
}

QString askSavePath(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                    const QString& defaultSuffix) {
  QFileDialog dialog(parent, title, start);
  dialog.setAcceptMode(QFileDialog::AcceptSave);
  dialog.setFileMode(QFileDialog::AnyFile);
  prepareFileDialog(dialog, filter, defaultSuffix);
  return chosen(dialog);
}

QString askOpenPath(QWidget* parent, const QString& title, const QString& filter) {
  QFileDialog dialog(parent, title);
  dialog.setAcceptMode(QFileDialog::AcceptOpen);
  dialog.setFileMode(QFileDialog::ExistingFile);
  prepareFileDialog(dialog, filter, {});
  return chosen(dialog);
}

}  // namespace ham::qt
