// The program's file dialogs: a save dialog adds the extension of the file
// type chosen in it to a name typed without one, and an open dialog offers
// "All files (*)" beside the file types, so a file saved under another name
// can be found.
#pragma once

#include <QFileDialog>
#include <QString>

namespace ham::qt {

// Gives dialog (whose accept mode is already set) its name filters, filters
// in Qt's form ("Matrix (*.wmat1);;Memory (*.hamm)") with the first one
// selected, followed by "All files (*)" in an open dialog. A save dialog's
// default suffix is the first pattern's extension of the filter selected,
// and follows the user's choice of filter.
void prepareFileDialog(QFileDialog& dialog, const QString& filters);

// Asks for a path to save to under title, starting at start (a folder or a
// suggested file, may be empty), prepared as above. Returns "" when
// cancelled.
QString askSavePath(QWidget* parent, const QString& title, const QString& start, const QString& filters);

// Asks for an existing file to open under title, prepared as above. Returns
// "" when cancelled.
QString askOpenPath(QWidget* parent, const QString& title, const QString& filters);

}  // namespace ham::qt
