#include "qt/analysis/capacity_dialog.h"

#include "engine/analysis/capacity.h"
#include "engine/files/setup.h"

namespace ham::qt {

CapacityDialog::CapacityDialog(QWidget* parent)
    : AnalysisDialog(tr("Capacity"), parent), maxPairs_(new QSpinBox), step_(new QSpinBox),
      density_(new QDoubleSpinBox), seed_(new QSpinBox) {
  maxPairs_->setRange(1, 100000);
  maxPairs_->setValue(64);
  step_->setRange(1, 100000);
  step_->setValue(8);
  density_->setRange(0.0, 1.0);
  density_->setSingleStep(0.05);
  density_->setValue(0.5);
  seed_->setRange(0, 1000000000);
  seed_->setValue(1);
  settings().addRow(tr("Pairs up to:"), maxPairs_);
  settings().addRow(tr("In steps of:"), step_);
  settings().addRow(tr("Share of ones:"), density_);
  settings().addRow(tr("Seed of the random sets:"), seed_);
}

AnalysisResult CapacityDialog::analyse(ham::AnalysisProgress& progress) {
  const ham::RunSetup setup = ham::readRunSetup(ham::kSetupFileName);
  const ham::CapacityRequest request{maxPairs_->value(), step_->value(), density_->value(),
                                     static_cast<std::uint64_t>(seed_->value())};
  const std::vector<ham::CapacityRow> rows = ham::capacityTable(setup, request, &progress);
  AnalysisResult result;
  result.table = ham::capacityCsv(rows);
  result.chartTitle = tr("Capacity, A Len %1 x B Len %2, option %3")
                          .arg(setup.aLen)
                          .arg(setup.bLen)
                          .arg(setup.transferOption);
  result.xLabel = tr("pairs");
  result.yLabel = tr("share");
  result.yRange = std::make_pair(0.0, 1.0);
  AnalysisSeries exact{tr("recalled exactly"), QColor(31, 119, 180), {}};
  AnalysisSeries converged{tr("converged"), QColor(44, 160, 44), {}};
  for (const ham::CapacityRow& row : rows) {
    exact.points.emplace_back(row.pairs, row.exactShare);
    converged.points.emplace_back(row.pairs, row.training.converged ? 1.0 : 0.0);
  }
  result.series = {exact, converged};
  return result;
}

}  // namespace ham::qt
