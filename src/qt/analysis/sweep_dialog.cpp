#include "qt/analysis/sweep_dialog.h"

#include <QHBoxLayout>
#include <QPushButton>

#include "qt/files/path_dialog.h"
#include "ui/analysis/sweep.h"
#include "ui/processes/worker_pool.h"

namespace ham::qt {

SweepDialog::SweepDialog(QWidget* parent)
    : AnalysisDialog(tr("Sweep"), parent), gridPath_(new QLineEdit), workers_(new QSpinBox) {
  auto* browse = new QPushButton(tr("&Browse..."));
  auto* gridRow = new QHBoxLayout;
  gridRow->addWidget(gridPath_, 1);
  gridRow->addWidget(browse);
  workers_->setRange(1, 256);
  workers_->setValue(ham::defaultWorkerCount());
  settings().addRow(tr("Grid (CSV: beta, limit, option, unity, max):"), gridRow);
  settings().addRow(tr("Worker processes:"), workers_);
  connect(browse, &QPushButton::clicked, this, [this] {
    const QString path = askOpenPath(this, tr("Sweep grid"), tr("CSV (*.csv)"));
    if (!path.isEmpty()) gridPath_->setText(path);
  });
}

ham::AnalysisOutcome SweepDialog::analyse(ham::AnalysisProgress& progress) {
  return ham::runSweepRequest({gridPath_->text().toStdString(), workers_->value()}, &progress);
}

}  // namespace ham::qt
