// Analysis > Capacity...: random sets of growing size trained with the
// setup file's parameters, and the share of each recalled exactly.
#pragma once

#include <QDoubleSpinBox>
#include <QSpinBox>

#include "qt/analysis/dialog_frame.h"

namespace ham::qt {

class CapacityDialog final : public AnalysisDialog {
 public:
  explicit CapacityDialog(QWidget* parent = nullptr);

  QSpinBox& maxPairs() { return *maxPairs_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  QSpinBox* maxPairs_;
  QSpinBox* step_;
  QDoubleSpinBox* density_;
  QSpinBox* seed_;
};

}  // namespace ham::qt
