// The program's file dialogs: a save dialog adds the file type's extension
// to a name typed without one, and an open dialog offers "All files (*)"
// beside the file type, so a file saved under another name can be found.
#pragma once

#include <QFileDialog>
#include <QString>

namespace ham::qt {

// Gives dialog (whose accept mode is already set) its name filter, filter in
// Qt's form ("CSV (*.csv)"), followed by "All files (*)" in an open dialog;
// a save dialog gets defaultSuffix ("csv") as its default suffix.
void prepareFileDialog(QFileDialog& dialog, const QString& filter, const QString& defaultSuffix);

// Asks for a path to save to under title, starting at start (a folder or a
// suggested file, may be empty), prepared as above. Returns "" when
// cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& start, const QString& filter,
                    const QString& defaultSuffix);

// Asks for an existing file to open under title, prepared as above. Returns
// "" when cancelled.
QString askOpenPath(QWidget* parent, const QString& title, const QString& filter);

}  // namespace ham::qt
