// Analysis > Sweep...: the current pairs trained once for every setting of a
// grid file, over worker processes, and the presentations each took.
#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "qt/analysis/dialog_frame.h"

namespace ham::qt {

class SweepDialog final : public AnalysisDialog {
 public:
  explicit SweepDialog(QWidget* parent = nullptr);

  QLineEdit& gridPath() { return *gridPath_; }
  QSpinBox& workers() { return *workers_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  QLineEdit* gridPath_;
  QSpinBox* workers_;
};

}  // namespace ham::qt
