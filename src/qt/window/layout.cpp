/*
 * Builds the main window's controls at fixed pixel positions, without a Qt layout. Small helpers
 * each create one kind of control as a child of the window, which thereby owns it, and
 * buildWindowControls calls them with literal coordinates and collects the results in a
 * WindowControls. Button captions and tool tips come from the command table, box captions from the
 * check box functions. fitOuterSize is a step of its own, because the frame can be measured only
 * once a native window exists.
 */
#include "qt/window/layout.h"

#include <QFontDatabase>
#include <QWindow>
#include <algorithm>

#include "ui/screen/check_boxes.h"
#include "ui/window/commands.h"

namespace ham::qt {
namespace {

struct Place {
  int left, top, width, height;
};

QString latin1(std::string_view text) {
  // The length is passed along because a string_view need not end in a null character.
  return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size()));
}

void place(QWidget& control, Place at) { control.setGeometry(at.left, at.top, at.width, at.height); }

// Labels size themselves to their caption, as the designed ones did: the
// designed size, or more where this font needs it.
QLabel* label(QWidget& window, const char* caption, Place at) {
  auto* control = new QLabel(QString::fromLatin1(caption), &window);
  // The size hint depends on the font inherited from the window. A caption designed at 32 x 13
  // that needs 38 x 12 gets 38 x 13, each dimension taking the larger value.
  const QSize text = control->sizeHint();
  place(*control, {at.left, at.top, std::max(at.width, text.width()), std::max(at.height, text.height())});
  return control;
}

// Button n at its place, with the caption of its command.
// text as a tool tip that wraps at the tool tip's width (as rich text).
QString wrapped(const QString& text) { return QStringLiteral("<p>") + text.toHtmlEscaped() + QStringLiteral("</p>"); }

QPushButton* button(QWidget& window, int n, Place at) {
  const ham::WindowCommand& command = ham::windowCommand(n);
  auto* control = new QPushButton(latin1(command.caption), &window);
  control->setToolTip(wrapped(latin1(command.toolTip)));
  place(*control, at);
  return control;
}

// What check box n carries: its element of its side, and for the B boxes
// the order in which they carry them.
QString checkBoxToolTip(int n) {
  const bool a = ham::sideOfBox(n) == ham::PatternSide::A;
  // Boxes are numbered through both sides, so the number is folded back to a position within its
  // side: with eight boxes a side, box 11 gives 10 % 8 + 1 = 3. This follows the box's number, not
  // its row on the screen.
  const int element = (n - 1) % ham::kBoxesPerSide + 1;
  const QString carries = QObject::tr("Element %1 of the %2 pattern").arg(element).arg(a ? 'A' : 'B');
  if (a) return carries;
  return carries + QObject::tr(". The B boxes carry elements 1, 2, 4, 5, 6, 7, 8, 3 from top to bottom: "
                               "B8 carries element 3, as pattern-set files and the log write it");
}

// Check box n in its side's column, in the row of its caption.
QCheckBox* checkBox(QWidget& window, int n) {
  // The side picks the column and rowOfBox() the height, in steps of 24 pixels: row 3 lands at 56
  // + 72 = 128. Since a box is 17 high, 7 pixels stay free between neighbours.
  const int left = ham::sideOfBox(n) == ham::PatternSide::A ? 32 : 136;
  const int top = 56 + 24 * ham::rowOfBox(n);
  auto* control = new QCheckBox(latin1(ham::checkBoxCaption(n)), &window);
  control->setToolTip(wrapped(checkBoxToolTip(n)));
  place(*control, {left, top, 97, 17});
  return control;
}

QLineEdit* edit(QWidget& window, Place at) {
  auto* control = new QLineEdit(&window);
  place(*control, at);
  return control;
}

}  // namespace

QFont windowFont() {
  // Falls back to the system's general font where Tahoma is not installed. The size is 8 points
  // either way, but the glyph widths differ, which is why label() measures its text.
  QFont font = QFontDatabase::families().contains(QStringLiteral("Tahoma"))
                   ? QFont(QStringLiteral("Tahoma"))
                   : QFontDatabase::systemFont(QFontDatabase::GeneralFont);
  font.setStyleHint(QFont::SansSerif);
  font.setPointSize(8);
  return font;
}

WindowControls buildWindowControls(QWidget& window, LiveRepaint* liveRepaint) {
  window.setWindowTitle(QString::fromLatin1(kWindowTitle));
  // Set before any child is made: the labels measure their captions in the font they inherit, and
  // would keep a size fitted to another font if this came later.
  window.setFont(windowFont());
  window.move(0, 0);
  window.resize(kWindowWidth, kWindowHeight);

  WindowControls c;
  c.label[1] = label(window, "A data", {40, 32, 32, 13});
  c.label[2] = label(window, "B Data", {136, 32, 32, 13});
  c.label[3] = label(window, "Current Idx", {248, 40, 56, 13});
  c.label[4] = label(window, "R2 Correlation", {248, 104, 69, 13});
  // Boxes are stored under their own numbers, 1 to 16, so the index needs no shift when it is
  // passed to the check box functions.
  for (int n = 1; n <= 16; ++n) c.checkBox[n] = checkBox(window, n);
  c.edit1 = edit(window, {248, 64, 49, 21});
  c.edit2 = edit(window, {248, 128, 121, 21});
  c.button[ham::kAddButton] = button(window, ham::kAddButton, {256, 168, 75, 25});
  c.button[ham::kDeleteButton] = button(window, ham::kDeleteButton, {352, 168, 75, 25});
  c.button[ham::kUpdateButton] = button(window, ham::kUpdateButton, {296, 208, 75, 25});
  c.button[ham::kNextButton] = button(window, ham::kNextButton, {256, 248, 75, 25});
  c.button[ham::kPreviousButton] = button(window, ham::kPreviousButton, {352, 248, 75, 25});
  c.button[ham::kSolveButton] = button(window, ham::kSolveButton, {256, 296, 75, 25});
  c.button[ham::kPredictButton] = button(window, ham::kPredictButton, {352, 296, 75, 25});
  c.button[ham::kExitButton] = button(window, ham::kExitButton, {16, 344, 75, 25});
  c.edit1->setToolTip(QObject::tr("Current Idx: the row of the pair shown in the boxes"));
  c.edit2->setToolTip(QObject::tr("R2 Correlation of the last presentation: 1.000 when every pair recalls"));
  // The log view gets the live repaint directly; nothing else built here uses it.
  c.memo1 = new LogView(&window, liveRepaint);
  c.memo1->setGeometry(kLogPaneGeometry);
  c.memo1->setToolTip(wrapped(QObject::tr("The log: every step of a run and every prediction. Select lines "
                                          "with the mouse or Ctrl+A and copy them with Ctrl+C")));
  c.button[ham::kResetButton] = button(window, ham::kResetButton, {304, 336, 75, 25});
  c.progressBar1 = new QProgressBar(&window);
  place(*c.progressBar1, {24, 280, 217, 17});
  // A starting range only; ProgressBinding::setRange can give the bar another one later.
  c.progressBar1->setRange(0, 100);
  c.progressBar1->setValue(0);
  c.progressBar1->setTextVisible(false);
  c.progressBar1->setToolTip(QObject::tr("Moves on with each presentation of a run"));
  c.button[ham::kSaveMatrixButton] = button(window, ham::kSaveMatrixButton, {144, 304, 75, 25});
  c.button[ham::kLoadMatrixButton] = button(window, ham::kLoadMatrixButton, {144, 344, 75, 25});

  // Tab order: the sixteen boxes, both fields, the first eight buttons, the
  // log pane, Reset, the progress bar, Save Matrix, Load Matrix.
  QWidget* tabOrder[] = {c.checkBox[1],  c.checkBox[2],  c.checkBox[3],  c.checkBox[4],  c.checkBox[5],
                         c.checkBox[6],  c.checkBox[7],  c.checkBox[8],  c.checkBox[9],  c.checkBox[10],
                         c.checkBox[11], c.checkBox[12], c.checkBox[13], c.checkBox[14], c.checkBox[15],
                         c.checkBox[16], c.edit1,        c.edit2,
                         c.button[ham::kAddButton],      c.button[ham::kDeleteButton],
                         c.button[ham::kUpdateButton],   c.button[ham::kNextButton],
                         c.button[ham::kPreviousButton], c.button[ham::kSolveButton],
                         c.button[ham::kPredictButton],  c.button[ham::kExitButton],
                         c.memo1,                        c.button[ham::kResetButton],
                         c.progressBar1,                 c.button[ham::kSaveMatrixButton],
                         c.button[ham::kLoadMatrixButton]};
  // Each call puts the second widget right after the first, so the chain has to be linked from
  // front to back; linking the pairs in another order could break it up. Spelling the order out
  // also keeps the Tab key's path independent of the order in which the controls are created
  // above.
  for (std::size_t i = 1; i < std::size(tabOrder); ++i) QWidget::setTabOrder(tabOrder[i - 1], tabOrder[i]);
  return c;
}

// Makes the window, frame included, kWindowWidth by kWindowHeight. resize() sets the area inside
// the frame, so the margins are taken off first: 8 pixels at the left and right and 31 and 8 at
// the top and bottom leave 16 less in width and 39 less in height. Without a native window the
// margins count as zero and the inner area gets the full size, the same as in buildWindowControls,
// so the call has its effect only once the platform has given the window its frame.
void fitOuterSize(QWidget& window) {
  const QWindow* handle = window.windowHandle();
  const QMargins frame = handle != nullptr ? handle->frameMargins() : QMargins();
  window.resize(kWindowWidth - frame.left() - frame.right(), kWindowHeight - frame.top() - frame.bottom());
}

}  // namespace ham::qt
