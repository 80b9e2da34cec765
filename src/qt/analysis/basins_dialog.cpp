/*
 * Collects the flip limit, probe count and seed for a basins analysis and runs it inside the
 * shared analysis frame. The frame calls analyse, which sets the headline, passes the radii to the
 * owner's callback and returns the table and chart for the frame to show.
 */
#include "qt/analysis/basins_dialog.h"

#include <utility>

#include "ui/analysis/trace.h"

namespace ham::qt {

BasinsDialog::BasinsDialog(RadiusShown showRadius, QWidget* parent)
    : AnalysisDialog(tr("Basins"), parent),
      showRadius_(std::move(showRadius)),
      maxFlips_(new QSpinBox),
      samples_(new QSpinBox),
      seed_(new QSpinBox) {
  const ham::BasinRequest defaults;
  maxFlips_->setRange(0, ham::kVectorLength);
  maxFlips_->setValue(3);
  maxFlips_->setToolTip(tr("Probes flip r = 0, 1, ... up to R elements of each pair's A pattern (at most A Len)"));
  samples_->setRange(1, 100000000);
  samples_->setValue(static_cast<int>(defaults.samples));
  samples_->setToolTip(tr("Every combination of r flips is traced when there are at most this many, "
                          "otherwise this many drawn at random"));
  seed_->setRange(0, 1000000000);
  // The probe count and seed start from BasinRequest's own defaults, whereas the flip limit starts
  // at 3.
  seed_->setValue(static_cast<int>(defaults.seed));
  seed_->setToolTip(tr("The seed of the random probes: the same seed draws the same probes"));
  settings().addRow(tr("Flipped elements up to R:"), maxFlips_);
  settings().addRow(tr("Probes where all combinations are too many:"), samples_);
  settings().addRow(tr("Seed of the probes:"), seed_);
}

ham::AnalysisOutcome BasinsDialog::analyse(ham::AnalysisProgress& progress) {
  ham::BasinRequest request;
  request.maxFlips = maxFlips_->value();
  request.samples = samples_->value();
  // The box allows no negative seed, so the widening cast keeps its value.
  request.seed = static_cast<std::uint64_t>(seed_->value());
  ham::BasinsOutcome result = ham::runBasins(request, &progress);
  setHeadline(QString::fromStdString(result.sentence));
  // Reached only when runBasins returns; a stop or failure leaves by exception, so the callback
  // hears nothing of that run. The callback may also be empty.
  if (showRadius_) showRadius_(result.radius, request.maxFlips);
  return std::move(result.outcome);
}

}  // namespace ham::qt
