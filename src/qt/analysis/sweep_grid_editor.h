// The Sweep window's grid as a table to edit: a column a setting (beta,
// limit, option, unity, max, chosen from the Columns menu), a row a setting,
// Add Row and Delete Row, and Fill..., which makes the rows every combination
// of a "from, to, step" range per column. Its text is the grid file's.
#pragma once

#include <QTableWidget>
#include <QToolButton>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "ui/analysis/sweep_grid.h"

namespace ham::qt {

class SweepGridEditor final : public QWidget {
 public:
  explicit SweepGridEditor(QWidget* parent = nullptr);

  // True while the table has no column: nothing has been edited or loaded.
  bool empty() const { return table_->columnCount() == 0; }

  // The grid file's text of the table (sweepGridText): its columns' names,
  // then each row.
  std::string text() const;

  // Reads the table into grid (readSweepTable). Returns its first fault,
  // named by its row and column in the table, grid then unchanged.
  ham::Status grid(ham::SweepGrid& grid) const;

  // Shows the grid of text, the contents of the file called name, as the
  // table. Returns the grid's first fault (parseSweepGrid), the table then
  // unchanged.
  ham::Status setText(const std::string& name, const std::string& text);

  // Shows the column named name (a grid column) or takes it away, its
  // fields with it.
  void showColumn(const QString& name, bool shown);

  // Fills the table with every combination of ranges, one a column in the
  // table's order, each "from, to, step" (gridTextFromRanges). Returns what
  // is wrong, the table then unchanged.
  ham::Status fill(const std::vector<std::array<QString, 3>>& ranges);

  QTableWidget& table() const { return *table_; }

 private:
  // Asks for the ranges of the table's columns and fills the table with them.
  void askFill();
  // Ticks the Columns menu's columns that the table shows, and makes the
  // table tall enough for its header and eight rows.
  void columnsChanged();
  std::vector<std::string> header() const;
  std::vector<std::vector<std::string>> rows() const;

  QTableWidget* table_;
  QToolButton* columns_;
};

}  // namespace ham::qt
