/*
 * Runs each box modally and converts text at the border: the model's strings are read as Latin-1
 * and typed text goes back as Latin-1, while a chosen path is encoded as the file system's names
 * are. The file dialog rewrites the model's filter with qtNameFilter before it opens.
 */
#include "qt/window/dialogs.h"

#include <QInputDialog>
#include <QMessageBox>
#include <QStringList>

#include "qt/boxes/fit.h"
#include "qt/files/path_dialog.h"

namespace ham::qt {
namespace {

QString latin1(std::string_view text) {
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

}  // namespace

QString qtNameFilter(std::string_view filter) {
  const QStringList parts = latin1(filter).split(QLatin1Char('|'));
  QStringList filters;
  // Even parts are descriptions, odd ones their patterns: "Text(*.a;*.b)|*.a;*.b" splits into two
  // parts and gives the single entry "Text (*.a *.b)".
  for (qsizetype i = 0; i < parts.size(); i += 2) {
    QString description = parts[i];
    const qsizetype open = description.lastIndexOf(QLatin1Char('('));
    // Only a parenthesis closed at the very end is cut off, so "Files (old) x" stays whole.
    if (open >= 0 && description.endsWith(QLatin1Char(')'))) description.truncate(open);
    QString patterns = i + 1 < parts.size() ? parts[i + 1] : QString();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    if (patterns.trimmed().isEmpty()) patterns = QStringLiteral("*");
    filters << description.trimmed() + QStringLiteral(" (") + patterns.trimmed() + QLatin1Char(')');
  }
  return filters.join(QStringLiteral(";;"));
}

bool QtFileDialog::execute(const std::string& filter, std::string& fileName) {
  QFileDialog dialog(parent_);
  dialog.setAcceptMode(mode_);
  dialog.setFileMode(QFileDialog::AnyFile);
  dialog.setOption(QFileDialog::DontConfirmOverwrite);
  prepareFileDialog(dialog, qtNameFilter(filter));
  // On a cancel fileName keeps what the caller put in it.
  if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
  fileName = QFile::encodeName(dialog.selectedFiles().constFirst()).toStdString();
  return true;
}

std::string QtDialogs::inputBox(const std::string& title, const std::string& prompt, const std::string& text) {
  QInputDialog box(parent_);
  box.setWindowTitle(latin1(title));
  box.setLabelText(latin1(prompt));
  box.setTextValue(latin1(text));
  makeRoomForTitle(box);
  if (box.exec() != QDialog::Accepted) return text;
  return box.textValue().toLatin1().toStdString();
}

void QtDialogs::messageBox(const std::string& text) {
  showMessageBox(parent_, QMessageBox::NoIcon, latin1(applicationTitle_), latin1(text));
}

void QtDialogs::errorReport(const std::string& /*title*/, const std::string& text) {
  showMessageBox(parent_, QMessageBox::Critical, latin1(applicationTitle_), latin1(text));
}

}  // namespace ham::qt
