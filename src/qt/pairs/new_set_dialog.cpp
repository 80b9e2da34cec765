/*
 * Lets the user type the two sides of a set and closes with OK only when both parse. Each edit
 * runs check(), which parses both fields through read() into the stored shapes and shows the
 * outcome in the note. The shapes therefore follow the typing and are sure to match both fields
 * only once the dialog was accepted.
 */
#include "qt/pairs/new_set_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QVBoxLayout>

#include "qt/boxes/fit.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/setup/lengths.h"

namespace ham::qt {

NewSetDialog::NewSetDialog(QWidget* parent)
    : QDialog(parent), a_(new QLineEdit(QStringLiteral("5x7"))), b_(new QLineEdit(QStringLiteral("5"))), note_(new QLabel) {
  setWindowTitle(tr("New Set"));
  a_->setToolTip(tr("The A side: a length from 1 to 128, or a grid WIDTHxHEIGHT of at most 128 cells"));
  b_->setToolTip(tr("The B side: a length from 1 to 128, or a grid WIDTHxHEIGHT of at most 128 cells"));
  note_->setWordWrap(true);
  auto* form = new QFormLayout;
  form->addRow(tr("&A side:"), a_);
  form->addRow(tr("&B side:"), b_);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
  // accept is virtual, so this reaches the override below, which can refuse to close.
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("A new empty set; each side a length (35) or a grid (5x7):")));
  layout->addLayout(form);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  connect(a_, &QLineEdit::textChanged, this, [this] { check(); });
  connect(b_, &QLineEdit::textChanged, this, [this] { check(); });
  // Parses the default texts too, so the note is right before the first edit.
  check();
  makeRoomForTitle(*this);
}

// Stops at the first problem: when A fails, B is not parsed and bShape_ keeps its earlier value.
ham::Status NewSetDialog::read() {
  if (ham::Status a = ham::parseSideWord('A', a_->text().trimmed().toStdString(), aShape_); !a.ok()) return a;
  return ham::parseSideWord('B', b_->text().trimmed().toStdString(), bShape_);
}

void NewSetDialog::check() {
  const ham::Status sides = read();
  // With both sides good, the note shows whatever strideWarning returns for the two lengths.
  note_->setText(
      QString::fromStdString(sides.ok() ? ham::strideWarning(aShape_.length, bShape_.length) : sides.message()));
}

void NewSetDialog::accept() {
  check();
  if (read().ok()) QDialog::accept();
}

}  // namespace ham::qt
