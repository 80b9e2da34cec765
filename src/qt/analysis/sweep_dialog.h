// Analysis > Sweep...: the current pairs trained once for every setting of a
// grid file, over worker processes, and the presentations each took. The
// grid is edited in the window as a table, loaded from the grid file
// (Browse...) and saved to it (Save Grid..., and Run before it runs).
#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "qt/analysis/dialog_frame.h"
#include "qt/analysis/sweep_grid_editor.h"

namespace ham::qt {

class SweepDialog final : public AnalysisDialog {
 public:
  explicit SweepDialog(QWidget* parent = nullptr);

  QLineEdit& gridPath() { return *gridPath_; }
  SweepGridEditor& gridEditor() { return *editor_; }

  // Loads the grid file at path into the table and names it; returns "" or
  // what is wrong (the file cannot be read, a bad grid), the table then
  // unchanged.
  QString loadGrid(const QString& path);
  // Writes the table to the grid file at path and names it; returns "" or
  // what is wrong (a bad grid, a file that cannot be written).
  QString saveGrid(const QString& path);
  QSpinBox& workers() { return *workers_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  QLineEdit* gridPath_;
  QSpinBox* workers_;
  SweepGridEditor* editor_;
};

}  // namespace ham::qt
