/*
 * Offers the settings of a capacity analysis and passes them to the toolkit-free run; the shared
 * frame handles progress, stopping and display.
 */
#include "qt/analysis/capacity_dialog.h"

#include "ui/analysis/capacity.h"

namespace ham::qt {

CapacityDialog::CapacityDialog(QWidget* parent)
    : AnalysisDialog(tr("Capacity"), parent), maxPairs_(new QSpinBox), step_(new QSpinBox),
      density_(new QDoubleSpinBox), seed_(new QSpinBox) {
  maxPairs_->setRange(1, 100000);
  maxPairs_->setValue(64);
  // The step starts at 1, so a request never carries a zero or negative step.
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

ham::AnalysisOutcome CapacityDialog::analyse(ham::AnalysisProgress& progress) {
  // The values are matched by position, so their order must follow CapacityRequest: pairs, step,
  // density, seed.
  const ham::CapacityRequest request{maxPairs_->value(), step_->value(), density_->value(),
                                     static_cast<std::uint64_t>(seed_->value())};
  return ham::runCapacity(request, &progress);
}

}  // namespace ham::qt
