// Analysis > Noise tolerance...: the noise table of the trained matrix in the
// direction chosen (the runner's "noise" or "noiseb"), and its exact shares
// over k in a chart.
#pragma once

#include <QComboBox>
#include <QSpinBox>

#include "engine/analysis/bidirectional_recall.h"
#include "qt/analysis/dialog_frame.h"

namespace ham::qt {

class NoiseDialog final : public AnalysisDialog {
 public:
  explicit NoiseDialog(QWidget* parent = nullptr);

  QSpinBox& maxFlips() { return *maxFlips_; }
  // Chooses the direction of the next run (A to B at the start).
  void setDirection(ham::RecallDirection direction);

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  QComboBox* direction_;
  QSpinBox* maxFlips_;
  QSpinBox* samples_;
  QSpinBox* seed_;
};

}  // namespace ham::qt
