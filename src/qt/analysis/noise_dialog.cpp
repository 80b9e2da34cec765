/*
 * Collects the settings of a noise run in form fields and turns them into a NoiseRequest when
 * analyse is called. The direction travels as the enum's integer value in the combo box's item
 * data, so the order and wording of the items can change without touching setDirection or analyse.
 */
#include "qt/analysis/noise_dialog.h"

#include "ui/analysis/noise.h"

namespace ham::qt {

NoiseDialog::NoiseDialog(QWidget* parent)
    : AnalysisDialog(tr("Noise tolerance"), parent), direction_(new QComboBox), maxFlips_(new QSpinBox),
      samples_(new QSpinBox), seed_(new QSpinBox) {
  const ham::NoiseRequest defaults;
  direction_->addItem(tr("A to B (as Predict recalls)"), static_cast<int>(ham::RecallDirection::AToB));
  direction_->addItem(tr("B to A (as Recall A from B recalls)"), static_cast<int>(ham::RecallDirection::BToA));
  // No more elements can be flipped than a vector has, so the field ends at kVectorLength.
  maxFlips_->setRange(0, ham::kVectorLength);
  maxFlips_->setValue(3);
  samples_->setRange(1, 100000000);
  samples_->setValue(static_cast<int>(defaults.samples));
  seed_->setRange(0, 1000000000);
  seed_->setValue(static_cast<int>(defaults.seed));
  settings().addRow(tr("Direction:"), direction_);
  settings().addRow(tr("Flipped elements up to K:"), maxFlips_);
  settings().addRow(tr("Sample size where all combinations are too many:"), samples_);
  settings().addRow(tr("Seed of the sample:"), seed_);
}

void NoiseDialog::setDirection(ham::RecallDirection direction) {
  direction_->setCurrentIndex(direction_->findData(static_cast<int>(direction)));
}

ham::AnalysisOutcome NoiseDialog::analyse(ham::AnalysisProgress& progress) {
  ham::NoiseRequest request;
  request.direction = static_cast<ham::RecallDirection>(direction_->currentData().toInt());
  request.maxFlips = maxFlips_->value();
  request.samples = samples_->value();
  // The field's range starts at 0, so the conversion to an unsigned type cannot wrap a negative
  // number.
  request.seed = static_cast<std::uint64_t>(seed_->value());
  return ham::runNoise(request, &progress);
}

}  // namespace ham::qt
