#include "qt/boxes/fit.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>

namespace ham::qt {
namespace {

// What a title bar holds beside the title: the window's icon and its three
// buttons, with the frame's margins.
constexpr int kTitleBarControlsWidth = 160;

int availableScreenWidth(const QWidget& widget) {
  const QScreen* screen = widget.screen() != nullptr ? widget.screen() : QGuiApplication::primaryScreen();
  return screen != nullptr ? screen->availableGeometry().width() : 1024;
}

// QMessageBox sizes itself from its layout each time it shows: it keeps its
// text on one line up to a soft limit (half the screen, at most 500 pixels),
// wraps it at word boundaries past that, and past a hard limit (the screen on
// one of 1024 pixels or less, else 480 pixels less, at most 1000) it wraps
// anywhere and stops growing.
int messageBoxSoftLimit(int screenWidth) { return std::min(screenWidth / 2, 500); }
int messageBoxHardLimit(int screenWidth) {
  return screenWidth <= 1024 ? screenWidth : std::min(screenWidth - 480, 1000);
}

// The width the box's layout adds to its text label: its margins, the icon
// and the space beside it.
int labelFrameWidth(QMessageBox& box, QLabel& text) {
  constexpr int kProbe = 8192;  // wider than the buttons, so the label sets the width
  text.setMinimumWidth(kProbe);
  const int whole = box.layout()->totalMinimumSize().width();
  text.setMinimumWidth(0);
  return whole - kProbe;
}

// The widest unbroken run of text (a long path, say) in text's font.
int widestWord(const QLabel& text) {
  const QFontMetrics metrics(text.font());
  int widest = 0;
  for (const QString& word : text.text().split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts)) {
    widest = std::max(widest, metrics.horizontalAdvance(word));
  }
  return widest + 2 * text.margin();
}

// Gives a message box's text label the width that shows its whole text: one
// line when it fits the screen, else wrapped at words as wide as the box may
// grow, a word wider than that broken anywhere; never narrower than the
// title needs. The width is the label's minimum, which the box's own sizing
// keeps to.
void fitMessageText(QMessageBox& box, QLabel& text, int titleWidth) {
  const int screen = availableScreenWidth(box);
  const int frame = labelFrameWidth(box, text);
  const bool wrapped = text.wordWrap();
  text.setWordWrap(false);
  const int oneLine = text.minimumSizeHint().width();
  text.setWordWrap(wrapped);
  // One pixel past the soft limit, where the box starts to wrap.
  const int readable = messageBoxSoftLimit(screen) + 1 - frame;
  const int widest = messageBoxHardLimit(screen) - frame;
  int width = std::max(titleWidth - frame, std::min(oneLine, std::max(readable, widestWord(text))));
  // Past the hard limit the box wraps anywhere and keeps to that limit.
  if (width > widest) width = widestWord(text) > widest ? widest + 1 : widest;
  text.setMinimumWidth(width);
}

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
  const int width = std::min(titleBarWidth(dialog), availableScreenWidth(dialog));
  if (auto* box = qobject_cast<QMessageBox*>(&dialog)) {
    if (auto* text = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label")); text != nullptr) {
      fitMessageText(*box, *text, width);
      return;
    }
  }
  // An input box sets its own size from its layout when it shows; the width
  // of its prompt is what that layout keeps to.
  if (qobject_cast<QInputDialog*>(&dialog) != nullptr) {
    if (auto* prompt = dialog.findChild<QLabel*>(); prompt != nullptr) {
      prompt->setMinimumWidth(std::max(prompt->minimumWidth(), width));
      return;
    }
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
