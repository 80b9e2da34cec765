#include "qt/analysis/sweep_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "output/errors.h"
#include "qt/files/path_dialog.h"
#include "qt/window/title_room.h"
#include "ui/analysis/sweep.h"
#include "ui/analysis/sweep_grid.h"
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
  const auto warn = [this](const QString& problem) {
    if (!problem.isEmpty()) showMessageBox(this, QMessageBox::Warning, windowTitle(), problem);
  };
  connect(browse, &QPushButton::clicked, this, [this, warn] {
    const QString path = askOpenPath(this, tr("Sweep grid"), tr("CSV (*.csv)"));
    if (!path.isEmpty()) warn(loadGrid(path));
  });
  connect(save, &QPushButton::clicked, this, [this, warn] {
    const QString path = askSavePath(this, tr("Save sweep grid"), gridPath_->text(), tr("CSV (*.csv)"));
    if (!path.isEmpty()) warn(saveGrid(path));
  });
}

QString SweepDialog::loadGrid(const QString& path) {
  std::string text;
  std::string problem = ham::readWholeFile(path.toStdString(), text);
  if (problem.empty()) problem = editor_->setText(path.toStdString(), text);
  if (problem.empty()) gridPath_->setText(path);
  return QString::fromStdString(problem);
}

QString SweepDialog::saveGrid(const QString& path) {
  const std::string text = editor_->text();
  ham::SweepGrid grid;
  std::string problem = ham::parseSweepGrid(path.toStdString(), text, grid);
  if (problem.empty()) problem = ham::writeFileAtomically(path.toStdString(), text);
  if (problem.empty()) gridPath_->setText(path);
  return QString::fromStdString(problem);
}

ham::AnalysisOutcome SweepDialog::analyse(ham::AnalysisProgress& progress) {
  // An edited grid runs as the file it is saved to, so the rows of the
  // result and the grid file agree.
  if (!editor_->empty()) {
    if (gridPath_->text().isEmpty()) {
      const QString path = askSavePath(this, tr("Save sweep grid"), QString(), tr("CSV (*.csv)"));
      if (path.isEmpty()) throw ham::CommandError("Choose a grid file");
      gridPath_->setText(path);
    }
    if (const QString problem = saveGrid(gridPath_->text()); !problem.isEmpty()) {
      throw ham::CommandError(problem.toStdString());
    }
  }
  return ham::runSweepRequest({gridPath_->text().toStdString(), workers_->value()}, &progress);
}

}  // namespace ham::qt
