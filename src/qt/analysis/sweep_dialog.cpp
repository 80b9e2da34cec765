/*
 * Runs a sweep from a grid file, with the table editor as a second view of that file. Loading goes
 * from file to table and saving from table to file, and both set gridPath_ only once they have
 * succeeded. Unless the table is empty, a run first brings the file into line with it, then hands
 * the path, not the table, to runSweepRequest. Failures come back from loadGrid and saveGrid as a
 * Status, which the buttons show in a message box, and leave saveGridToRun as a CommandError.
 */
#include "qt/analysis/sweep_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <utility>

#include "output/errors.h"
#include "qt/boxes/fit.h"
#include "qt/files/path_dialog.h"
#include "ui/analysis/sweep.h"
#include "ui/analysis/sweep_grid.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"
#include "ui/processes/worker_pool.h"

namespace ham::qt {

SweepDialog::SweepDialog(QWidget* parent)
    : AnalysisDialog(tr("Sweep"), parent),
      gridPath_(new QLineEdit),
      workers_(new QSpinBox),
      editor_(new SweepGridEditor) {
  auto* browse = new QPushButton(tr("&Browse..."));
  browse->setToolTip(tr("Load a grid file into the table"));
  auto* save = new QPushButton(tr("Save &Grid..."));
  save->setToolTip(tr("Write the table as a grid file"));
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(gridPath_, 1);
  gridRow->addWidget(browse);
  gridRow->addWidget(save);
  workers_->setRange(1, 256);
  workers_->setValue(ham::defaultWorkerCount());
  settings().addRow(tr("Grid (CSV: beta, limit, option, unity, max):"), gridRow);
  settings().addRow(editor_);
  settings().addRow(tr("Worker processes:"), workers_);
  const auto warn = [this](const ham::Status& outcome) {
    if (!outcome.ok()) {
      showMessageBox(this, QMessageBox::Warning, windowTitle(),
                     QString::fromStdString(ham::errorReportText(outcome.message())));
    }
  };
  // warn is captured by copy because it is a local of the constructor and the click comes later.
  connect(browse, &QPushButton::clicked, this, [this, warn] {
    const QString path = askOpenPath(this, tr("Sweep grid"), tr("CSV (*.csv)"));
    if (!path.isEmpty()) warn(loadGrid(path));
  });
  connect(save, &QPushButton::clicked, this, [this, warn] {
    const QString path = askSavePath(this, tr("Save sweep grid"), gridPath_->text(), tr("CSV (*.csv)"));
    if (!path.isEmpty()) warn(saveGrid(path));
  });
}

ham::Status SweepDialog::loadGrid(const QString& path) {
  std::string text;
  ham::Status loaded = ham::readWholeFile(path.toStdString(), text);
  if (loaded.ok()) loaded = editor_->setText(path.toStdString(), text);
  if (loaded.ok()) gridPath_->setText(path);
  return loaded;
}

ham::Status SweepDialog::saveGrid(const QString& path) {
  ham::SweepGrid grid;
  // Reading the table first stops a bad cell before the file is touched. The parsed grid otherwise
  // serves just for the count in the status line, since the file gets the editor's text.
  ham::Status saved = editor_->grid(grid);
  if (saved.ok()) saved = ham::writeFileAtomically(path.toStdString(), editor_->text());
  if (!saved.ok()) return saved;
  gridPath_->setText(path);
  const std::string settings = ham::counted(grid.settings.size(), "setting");
  setStatus(tr("Saved the grid to %1: %2.").arg(path, QString::fromStdString(settings)));
  return {};
}

void SweepDialog::saveGridToRun() {
  ham::SweepGrid table;
  if (ham::Status read = editor_->grid(table); !read.ok()) throw ham::CommandError(std::move(read));
  QString path = gridPath_->text();
  if (path.isEmpty()) {
    // The save dialog asks itself before it replaces a file.
    path = askSavePath(this, tr("Save sweep grid"), QString(), tr("CSV (*.csv)"));
    if (path.isEmpty()) throw ham::CommandError("Choose a grid file");
  } else if (std::string text; ham::readWholeFile(path.toStdString(), text).ok()) {
    ham::SweepGrid file;
    // A file that parses to the same grid needs no write; one that does not parse counts as
    // different and leads to the question. A named file that cannot be read, such as one not yet
    // created, skips this block and is written without asking.
    if (ham::parseSweepGrid(path.toStdString(), text, file).ok() && ham::sameGridFields(file, table)) return;
    const QString question = tr("%1 holds another grid than the table.\n\nReplace it with the table's grid and run?");
    if (showMessageBox(this, QMessageBox::Question, windowTitle(), question.arg(path),
                       QMessageBox::Yes | QMessageBox::No, QMessageBox::No) != QMessageBox::Yes) {
      // Throwing, rather than returning, keeps analyse from going on to run the file that was
      // kept.
      throw ham::CommandError(tr("Nothing ran: %1 was kept as it is").arg(path).toStdString());
    }
  }
  if (ham::Status saved = saveGrid(path); !saved.ok()) throw ham::CommandError(std::move(saved));
}

ham::AnalysisOutcome SweepDialog::analyse(ham::AnalysisProgress& progress) {
  // An edited grid runs as the file it is saved to, so the rows of the
  // result and the grid file agree.
  if (!editor_->empty()) saveGridToRun();
  // The path is read after the save, as saveGridToRun may just have put a newly chosen file in
  // gridPath_.
  return ham::runSweepRequest({gridPath_->text().toStdString(), workers_->value()}, &progress);
}

}  // namespace ham::qt
