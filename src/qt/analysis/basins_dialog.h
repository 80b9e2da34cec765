// Analysis > Basins...: for every stored pair, the share of recalls from its
// A pattern with r elements flipped that end on that pair, for r = 0..R (the
// runner's "basins"), in a table and a chart under one sentence that says
// what they show; each pair's radius goes to the pair table as well.
#pragma once

#include <QSpinBox>
#include <cstdint>
#include <functional>
#include <vector>

#include "qt/analysis/dialog_frame.h"

namespace ham::qt {

class BasinsDialog final : public AnalysisDialog {
 public:
  // Told each pair's radius (pair k's at k - 1) and the R asked for, after
  // every run that finished.
  using RadiusShown = std::function<void(const std::vector<std::int32_t>& radius, std::int32_t maxFlips)>;

  explicit BasinsDialog(RadiusShown showRadius, QWidget* parent = nullptr);

  QSpinBox& maxFlips() { return *maxFlips_; }
  QSpinBox& samples() { return *samples_; }
  QSpinBox& seed() { return *seed_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  RadiusShown showRadius_;
  QSpinBox* maxFlips_;
  QSpinBox* samples_;
  QSpinBox* seed_;
};

}  // namespace ham::qt
