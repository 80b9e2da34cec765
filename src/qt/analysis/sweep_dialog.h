// Analysis > Sweep...: the current pairs trained once for every setting of a
// grid file, over worker processes, and the presentations each took. The
// grid is edited in the window as a table, loaded from the grid file
// (Browse...) and saved to it (Save Grid..., and Run before it runs, asking
// before it replaces another grid).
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

  // Loads the grid file at path into the table and names it; returns what is
  // wrong (the file cannot be read, a bad grid), the table then unchanged.
  ham::Status loadGrid(const QString& path);
  // Writes the table to the grid file at path, names it and says so in the
  // status line; returns what is wrong (a bad cell of the table named by its
  // row and column, a file that cannot be written).
  ham::Status saveGrid(const QString& path);
  QSpinBox& workers() { return *workers_; }

 protected:
  ham::AnalysisOutcome analyse(ham::AnalysisProgress& progress) override;

 private:
  // Saves the table for Run to the grid file (one asked for while none is
  // named); a file that holds another grid is replaced only when the user
  // says so, one that holds the same grid is left as it is. Raises
  // CommandError for a bad table, a file kept or one that cannot be written.
  void saveGridToRun();

  QLineEdit* gridPath_;
  QSpinBox* workers_;
  SweepGridEditor* editor_;
};

}  // namespace ham::qt
