// The pair table on screen: one row a pair, the current pair selected. The
// view knows its model only, nothing of where the pairs are kept.
#pragma once

#include <QTableView>
#include <functional>

#include "qt/pairs/table_model.h"

namespace ham::qt {

class PairTableView final : public QTableView {
 public:
  explicit PairTableView(QWidget* parent = nullptr);

  PairTableModel& pairModel() const { return *model_; }

  // handler gets the row's number (from 1) whenever the user makes another
  // row current, by a click or with the keys.
  void onRowChosen(std::function<void(int)> handler) { rowChosen_ = std::move(handler); }

  // Refreshes the model, then selects its current row and scrolls it into
  // sight (no row selected when it has none), without telling the handler.
  void refresh();

  QSize sizeHint() const override;

 private:
  // The width for the numbers and two glyph columns, each column padded by
  // columnPadding average characters.
  int widthFor(int columnPadding) const;
  // Selects the model's current row and scrolls it into sight; no row
  // selected when it has none.
  void selectCurrentRow();
  // The columns after A and B (the basin radius) as wide as their numbers;
  // A and B share the rest.
  void fitRadiusColumn();
  PairTableModel* model_;
  std::function<void(int)> rowChosen_;
  bool syncing_ = false;
};

}  // namespace ham::qt
