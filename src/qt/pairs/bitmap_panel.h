// The Bitmap panel, the editor of the active bitmap set: the A and B patterns
// of its current pair as grids to paint, clear and invert (Grids); Add stores the
// grids as a new pair, Update over the current pair, Delete removes the
// current pair (each through the window model, so the pair table, the
// autosave and undo follow at once). Predict B recalls from the A grid into
// the B grid, Recall A from the B grid into the A grid.
#pragma once

#include <QLabel>
#include <QToolButton>
#include <QWidget>

#include "qt/pairs/grid_pair_layout.h"
#include "qt/patterns/bitmap_grid.h"
#include "qt/pairs/table_view.h"
#include "qt/window/top_level.h"
#include "ui/window/model.h"

namespace ham::qt {

class BitmapPanel final : public QWidget {
  Q_OBJECT

 public:
  // Follows the active set's current pair on every refresh of table; the
  // commands run through form. Both must outlive the panel.
  BitmapPanel(PairTableView& table, ham::TForm2& form, QWidget* parent = nullptr);

  // Shows the current pair of the active bitmap set in the grids; without a
  // bitmap set or a current pair, empty grids and a line that says why. A
  // bitmap set that has just become active brings the panel to the front
  // of the panels it is tabbed with.
  void showCurrentPair();

  // Recalls the B pattern for the A grid as Predict does (its log, its error
  // report) and shows it in the B grid.
  void predict();

  // Shows a in the A grid and the B pattern recalled for it in the B grid,
  // in the active set's shapes (a classic set's patterns as one row each).
  void showRecall(const ham::PatternElements& a, const ham::PatternElements& recalled);

  // Recalls the A pattern for the B grid through the trained matrix (with
  // the option it was trained with) and shows it in the A grid. With nothing
  // trained the window's status line says so; that and an error report
  // change no grid.
  void recallA();

  // The grids as a pair: added after the last pair, or stored over the
  // current one; and the current pair deleted.
  void addPair();
  void updatePair();
  void deletePair();

  BitmapGrid& aGrid() const { return *aGrid_; }
  BitmapGrid& bGrid() const { return *bGrid_; }
  QLabel& caption() const { return *caption_; }

 private:
  // The Grids button: Clear and Invert of either grid.
  QToolButton* gridMenuButton();
  void enableCommands();
  // Shows a and b in the grids in the set's shapes, each grid captioned
  // when its side has elements.
  void showPatterns(const ham::PatternShape& aShape, const ham::PatternElements& a,
                    const ham::PatternShape& bShape, const ham::PatternElements& b);

  ham::TForm2& form_;
  QLabel* caption_;
  QLabel* aCaption_;
  QLabel* bCaption_;
  BitmapGrid* aGrid_;
  BitmapGrid* bGrid_;
  GridPairLayout* grids_;
  QToolButton* addButton_;
  QToolButton* updateButton_;
  QToolButton* deleteButton_;
  QToolButton* predictButton_;
  QToolButton* recallButton_;
  bool showingSet_ = false;  // a bitmap set was active at the last showCurrentPair
};

// Docks a BitmapPanel over table and the window's form in window under
// "Bitmap"; the window owns it.
BitmapPanel& addBitmapPanel(AppWindow& window, PairTableView& table);

}  // namespace ham::qt
