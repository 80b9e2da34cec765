/*
 * Lets the user edit the setup file in a form and keeps the window's status line in step with that
 * file. The dialog reads the file into form_ and from there into the line edits; Save gathers the
 * edits, checks them and writes them back, and closes only once the write has succeeded. The
 * functions for the window read the file again through setupFileProblem() each time they decide
 * whether to name a problem and show the button that opens the dialog.
 */
#include "qt/setup/dialog.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>
#include <filesystem>
#include <vector>

#include "engine/files/number_reader.h"
#include "output/text_file.h"
#include "qt/boxes/fit.h"
#include "ui/setup/lengths.h"
#include "ui/window/commands.h"

namespace ham::qt {
namespace {

QString latin1(std::string_view text) { return QString::fromLatin1(text.data(), static_cast<qsizetype>(text.size())); }

// A label for the problems of the file or a field: red, hidden while empty.
QLabel* problemLabel() {
  // Made without a parent: the layout that takes the label in makes the dialog its owner.
  auto* label = new QLabel;
  label->setStyleSheet(QStringLiteral("color: #b00000"));
  label->setWordWrap(true);
  // Messages can quote what the user typed, so a "<" in them must appear as it is and not be read
  // as markup.
  label->setTextFormat(Qt::PlainText);
  label->hide();
  return label;
}

void showProblem(QLabel& label, const QString& text) {
  label.setText(text);
  label.setVisible(!text.isEmpty());
}

}  // namespace

SetupDialog::SetupDialog(const std::string& path, QWidget* parent)
    : QDialog(parent), path_(path), form_(ham::defaultSetupForm()), fileNote_(problemLabel()) {
  setWindowTitle(tr("Setup - %1").arg(QFile::decodeName(path.c_str())));
  QString note;
  if (!ham::fileExists(path)) {
    note = tr("%1 does not exist yet; Save writes it with these values.").arg(QFile::decodeName(path.c_str()));
  } else {
    // form_ already holds the default values when the file is read into it. Each problem gets a
    // line of its own in the note.
    for (const ham::Status& problem : ham::readSetupForm(path, form_)) {
      note += (note.isEmpty() ? "" : "\n") + latin1(problem.message());
    }
  }
  showProblem(*fileNote_, note);

  auto* grid = new QGridLayout;
  grid->setColumnStretch(2, 1);
  grid->setHorizontalSpacing(12);
  for (int k = 0; k < ham::kSetupValueCount; ++k) {
    const ham::SetupField& field = ham::setupFields()[static_cast<std::size_t>(k)];
    // The bold tags make this rich text, so the field's name is escaped to keep it from being read
    // as markup.
    auto* name = new QLabel(QStringLiteral("<b>%1</b>").arg(latin1(field.name).toHtmlEscaped()));
    auto* edit = new QLineEdit(latin1(form_.values[static_cast<std::size_t>(k)]));
    edit->setFixedWidth(edit->fontMetrics().horizontalAdvance(QStringLiteral("00000000000")) + 12);
    name->setBuddy(edit);
    auto* about = new QLabel(QStringLiteral("<i>%1</i> &mdash; %2")
                                 .arg(latin1(field.allowed).toHtmlEscaped(), latin1(field.explanation).toHtmlEscaped()));
    // Each field takes two grid rows: field 3 has its name, edit and explanation in row 6, and its
    // problem label in row 7 across columns 1 and 2.
    const int row = 2 * k;
    grid->addWidget(name, row, 0);
    grid->addWidget(edit, row, 1);
    grid->addWidget(about, row, 2);
    problems_[static_cast<std::size_t>(k)] = problemLabel();
    grid->addWidget(problems_[static_cast<std::size_t>(k)], row + 1, 1, 1, 2);
    edits_[static_cast<std::size_t>(k)] = edit;
  }

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

  // Has to exist before the first showStrideWarning() below, which writes to it; that call also
  // reads the edits filled in the loop above.
  strideNote_ = problemLabel();
  for (int field : {ham::kALenField, ham::kBLenField}) {
    connect(edits_[field], &QLineEdit::textChanged, this, [this] { showStrideWarning(); });
  }
  showStrideWarning();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(fileNote_);
  layout->addLayout(grid);
  layout->addWidget(strideNote_);
  layout->addWidget(buttons);
  makeRoomForTitle(*this);
}

void SetupDialog::showStrideWarning() {
  std::int32_t aLen = 0;
  std::int32_t bLen = 0;
  // Unless both fields parse as integers there is nothing to compare, and the empty text hides the
  // warning.
  const bool numbers = ham::parseInteger(edit(ham::kALenField).text().trimmed().toStdString(), aLen) &&
                       ham::parseInteger(edit(ham::kBLenField).text().trimmed().toStdString(), bLen);
  showProblem(*strideNote_, numbers ? latin1(ham::strideWarning(aLen, bLen)) : QString());
}

void SetupDialog::accept() {
  for (int k = 0; k < ham::kSetupValueCount; ++k) {
    form_.values[static_cast<std::size_t>(k)] = edit(k).text().trimmed().toLatin1().toStdString();
    // The loop below appends to what a label already says, so without this clearing a second Save
    // would repeat the messages of the first.
    showProblem(*problems_[static_cast<std::size_t>(k)], {});
  }
  // The folder the setup file lies in; it is empty when path_ is a bare file name.
  const std::string folder = std::filesystem::path(path_).parent_path().string();
  const std::vector<ham::SetupProblem> problems = ham::checkSetupForm(form_, folder);
  for (const ham::SetupProblem& problem : problems) {
    QLabel& label = *problems_[static_cast<std::size_t>(problem.field)];
    // A field with two problems shows them on two lines, in the order the check gave them.
    showProblem(label, (label.text().isEmpty() ? QString() : label.text() + "\n") + latin1(problem.text));
  }
  if (!problems.empty()) {
    edit(problems.front().field).setFocus();
    return;
  }
  // A failed write leaves the dialog open with the user's entries still in the fields, so that
  // Save can be tried again.
  if (const ham::Status written = ham::writeSetupForm(path_, form_); !written.ok()) {
    showProblem(*fileNote_, latin1(written.message()));
    return;
  }
  QDialog::accept();
}

QString setupFileProblem(const std::string& path) {
  // The values read here are thrown away with this form; only the list of problems counts.
  ham::SetupForm form = ham::defaultSetupForm();
  const std::vector<ham::Status> problems = ham::readSetupForm(path, form);
  return problems.empty() ? QString() : latin1(problems.front().message());
}

namespace {

// The name under which showSetupState() finds the button that addSetupCommand() makes, so that no
// pointer to it has to be kept.
constexpr const char* kSetupOfferName = "setupOffer";

// Names the setup file's problem in the status line, with the Setup... button
// beside Stop to mend it; says nothing once there is none (clearing the
// status line when asked to).
void showSetupState(AppWindow& window, bool clearWhenValid) {
  // Read from the disk at each call, so a change made outside the program shows at the next check.
  const QString problem = setupFileProblem(ham::kSetupFileName);
  if (auto* offer = window.statusBar()->findChild<QPushButton*>(QLatin1String(kSetupOfferName))) {
    offer->setVisible(!problem.isEmpty());
  }
  if (!problem.isEmpty()) {
    // Without a timeout the message stays until another one replaces it or it is cleared.
    window.statusBar()->showMessage(QObject::tr("%1. Edit > Setup... can mend it.").arg(problem));
  } else if (clearWhenValid) {
    // Asked for after the dialog or after writing the example values, when the line may still name
    // a problem that is now mended. At start and after Solve the line keeps whatever else it says.
    window.statusBar()->clearMessage();
  }
}

void openSetupDialog(AppWindow& window) {
  SetupDialog dialog(ham::kSetupFileName, &window);
  dialog.exec();
  showSetupState(window, true);
}

}  // namespace

void addSetupCommand(AppWindow& window) {
  auto* offer = new QPushButton(QObject::tr("Setup..."));
  offer->setObjectName(QLatin1String(kSetupOfferName));
  offer->setToolTip(QObject::tr("Correct or create the setup file (Edit > Setup...)"));
  window.addStatusControl(offer);
  QAction* action = window.editMenu()->addAction(QObject::tr("&Setup..."));
  QObject::connect(action, &QAction::triggered, &window, [&window] { openSetupDialog(window); });
  // The button triggers the menu's action, so both ways to the dialog run the same handler.
  QObject::connect(offer, &QPushButton::clicked, action, &QAction::trigger);
  // Qt calls directly connected slots in the order they were connected, so this check comes after
  // whatever was connected to the Solve button before it.
  QObject::connect(window.form().controls().button[ham::kSolveButton], &QPushButton::clicked, &window,
                   [&window] { showSetupState(window, false); });
  showSetupState(window, false);
}

void offerSetupFile(AppWindow& window) {
  // A run without a setup file would end the program (and lose a matrix not
  // yet saved): Solve opens the setup form instead, and runs once it is there.
  window.setSolveReadyCheck([&window] {
    if (ham::fileExists(ham::kSetupFileName)) return true;
    openSetupDialog(window);
    // Looked for again, because Cancel leaves the folder without a file; the check then answers
    // false.
    return ham::fileExists(ham::kSetupFileName);
  });
  // The check above is already in place at this point, so a setup file that is deleted later in
  // the session is still noticed at the next Solve.
  if (ham::fileExists(ham::kSetupFileName)) return;
  QMessageBox box(QMessageBox::Question, window.windowTitle(),
                  QObject::tr("This folder has no setup file %1 yet:\n%2\n\n"
                              "Solve needs one. Make it now with the setup form, or with the example's values?")
                      .arg(QLatin1String(ham::kSetupFileName), QDir::toNativeSeparators(QDir::currentPath())),
                  QMessageBox::NoButton, &window);
  QPushButton* form = box.addButton(QObject::tr("Setup..."), QMessageBox::AcceptRole);
  QPushButton* example = box.addButton(QObject::tr("Use the example's"), QMessageBox::ActionRole);
  box.addButton(QObject::tr("Not now"), QMessageBox::RejectRole);
  box.setDefaultButton(form);
  makeRoomForTitle(box);
  box.exec();
  // "Not now" and closing the box match neither pointer, so they change nothing.
  if (box.clickedButton() == form) {
    openSetupDialog(window);
  } else if (box.clickedButton() == example) {
    if (const ham::Status written = ham::writeSetupForm(ham::kSetupFileName, ham::defaultSetupForm());
        !written.ok()) {
      showMessageBox(&window, QMessageBox::Warning, window.windowTitle(), latin1(written.message()));
    }
    // Runs after a failed write too, so that the status line follows what is really on the disk.
    showSetupState(window, true);
  }
}

}  // namespace ham::qt
