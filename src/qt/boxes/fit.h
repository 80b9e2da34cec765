// Dialogs and message boxes with room for their whole title and text. A
// window manager cuts a title that is wider than its frame, often in the
// middle, and a message box whose text does not fit cuts its sentence; these
// boxes are made wide enough, as far as the screen allows, and wrap the rest.
#pragma once

#include <QDialog>
#include <QMessageBox>
#include <QString>

namespace ham::qt {

// The width in pixels a title bar needs for dialog's title as the system
// shows it (the program's name after it), its buttons and its icon.
int titleBarWidth(const QDialog& dialog);

// Widens dialog so that its title stands whole, up to the screen's width.
void makeRoomForTitle(QDialog& dialog);

// A message box as QMessageBox's static functions show it, with room for
// its title; returns the button pressed.
QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text,
                                           QMessageBox::StandardButtons buttons = QMessageBox::Ok,
                                           QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

}  // namespace ham::qt
