#include "qt/window/title_room.h"

#include <QApplication>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <algorithm>

namespace ham::qt {
namespace {

// What a title bar holds beside the title: the window's icon and its three
// buttons, with the frame's margins.
constexpr int kTitleBarControlsWidth = 160;

}  // namespace

int titleBarWidth(const QDialog& dialog) {
  QString shown = dialog.windowTitle();
  const QString program = QGuiApplication::applicationDisplayName();
  if (!program.isEmpty() && shown != program) shown += QStringLiteral(" \u2014 ") + program;
  QFont font = QApplication::font("QMdiSubWindowTitleBar");
  font.setBold(true);
  return QFontMetrics(font).horizontalAdvance(shown) + kTitleBarControlsWidth;
}

void makeRoomForTitle(QDialog& dialog) {
  const QScreen* screen = dialog.screen() != nullptr ? dialog.screen() : QGuiApplication::primaryScreen();
  const int width = std::min(titleBarWidth(dialog), screen != nullptr ? screen->availableGeometry().width() : 1024);
  // Message and input boxes set their own size from their layouts when they
  // show; the width of their text label is what those layouts keep to.
  QLabel* text = dialog.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
  if (text == nullptr && qobject_cast<QMessageBox*>(&dialog) == nullptr) text = dialog.findChild<QLabel*>();
  if (text != nullptr) {
    text->setMinimumWidth(std::max(text->minimumWidth(), width));
    return;
  }
  dialog.setMinimumWidth(std::max(dialog.minimumWidth(), width));
}

QMessageBox::StandardButton showMessageBox(QWidget* parent, QMessageBox::Icon icon, const QString& title,
                                           const QString& text, QMessageBox::StandardButtons buttons,
                                           QMessageBox::StandardButton defaultButton) {
  QMessageBox box(icon, title, text, buttons, parent);
  box.setDefaultButton(defaultButton);
  makeRoomForTitle(box);
  return static_cast<QMessageBox::StandardButton>(box.exec());
}

}  // namespace ham::qt
