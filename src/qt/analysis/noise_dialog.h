// Analysis > Noise tolerance...: the noise tables of the trained matrix in
// both directions, and their exact shares over k in one chart.
#pragma once

#include <QSpinBox>

#include "qt/analysis/dialog_frame.h"

namespace ham::qt {

class NoiseDialog final : public AnalysisDialog {
 public:
  explicit NoiseDialog(QWidget* parent = nullptr);

  QSpinBox& maxFlips() { return *maxFlips_; }

 protected:
  // The table has a first column "direction" ("A to B", "B to A") before
  // the columns of the runner's noise table.
  AnalysisResult analyse(ham::AnalysisProgress& progress) override;

 private:
  QSpinBox* maxFlips_;
  QSpinBox* samples_;
  QSpinBox* seed_;
};

}  // namespace ham::qt
