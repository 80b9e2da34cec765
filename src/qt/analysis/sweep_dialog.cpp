#include "qt/analysis/sweep_dialog.h"

#include <QFileDialog>
#include <QHBoxLayout>
#include <QPushButton>

#include "ui/analysis/sweep.h"
#include "ui/processes/workers.h"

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
    const QString path = QFileDialog::getOpenFileName(this, tr("Sweep grid"), QString(), tr("CSV (*.csv);;All (*)"));
    if (!path.isEmpty()) gridPath_->setText(path);
  });
}

AnalysisResult SweepDialog::analyse(ham::AnalysisProgress& progress) {
  const ham::SweepInput input = ham::readSweepInput(gridPath_->text().toStdString());
  const std::vector<ham::SweepResult> results =
      ham::runSweep(input.setup, input.grid, input.pairs, workers_->value(), &progress);
  AnalysisResult result;
  result.table = ham::sweepCsv(input.grid, results);
  result.chartTitle = tr("Sweep of %n setting(s)", nullptr, static_cast<int>(results.size()));
  result.xLabel = tr("setting (grid row)");
  result.yLabel = tr("presentations");
  AnalysisSeries presentations{tr("presentations"), QColor(31, 119, 180), {}};
  for (std::size_t i = 0; i < results.size(); ++i) {
    if (results[i].fault.empty()) presentations.points.emplace_back(i + 1.0, results[i].training.presentations);
  }
  result.series = {presentations};
  return result;
}

}  // namespace ham::qt
