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
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(new QLabel(tr("A new empty set; each side a length (35) or a grid (5x7):")));
  layout->addLayout(form);
  layout->addWidget(note_);
  layout->addWidget(buttons);
  connect(a_, &QLineEdit::textChanged, this, [this] { check(); });
  connect(b_, &QLineEdit::textChanged, this, [this] { check(); });
  check();
  makeRoomForTitle(*this);
}

std::string NewSetDialog::read() {
  std::string problem = ham::parseSideWord('A', a_->text().trimmed().toStdString(), aShape_);
  if (problem.empty()) problem = ham::parseSideWord('B', b_->text().trimmed().toStdString(), bShape_);
  return problem;
}

void NewSetDialog::check() {
  const std::string problem = read();
  note_->setText(QString::fromStdString(problem.empty() ? ham::strideWarning(aShape_.length, bShape_.length) : problem));
}

void NewSetDialog::accept() {
  check();
  if (read().empty()) QDialog::accept();
}

}  // namespace ham::qt
