// The Bitmap panel: the A and B patterns of the chosen row of a bitmap set
// as grids to look at and paint, and Predict for the A grid, whose recalled
// pattern it shows in the B grid.
#pragma once

#include <QLabel>
#include <QPushButton>
#include <QWidget>

#include "qt/pairs/bitmap_grid.h"
#include "qt/pairs/table_view.h"
#include "qt/window/top_level.h"
#include "ui/window/model.h"

namespace ham::qt {

class BitmapPanel final : public QWidget {
 public:
  // Follows the row chosen in table and every refresh of it; Predict runs
  // through form. Both must outlive the panel.
  BitmapPanel(PairTableView& table, ham::TForm2& form, QWidget* parent = nullptr);

  // Shows row k (from 1) of the active bitmap set in the grids; without a
  // bitmap set or such a row, empty grids and a line that says why.
  void showRow(int k);

  // Recalls the B pattern for the A grid as Predict does (its log, its error
  // report) and shows it in the B grid.
  void predict();

  BitmapGrid& aGrid() const { return *aGrid_; }
  QLabel& caption() const { return *caption_; }

 private:
  ham::TForm2& form_;
  int row_ = 0;
  QLabel* caption_;
  BitmapGrid* aGrid_;
  BitmapGrid* bGrid_;
  QPushButton* predictButton_;
};

// Docks a BitmapPanel over table and the window's form in window under
// "Bitmap"; the window owns it.
BitmapPanel& addBitmapPanel(AppWindow& window, PairTableView& table);

}  // namespace ham::qt
