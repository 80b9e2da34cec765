/*
 * Shows the pair model as a single-selection table and passes the user's choice of row to a
 * handler. Selection moves in two ways: the user's own moves reach the handler, while those made
 * here to follow the model run with syncing_ set and stay silent. Without that flag, a refresh
 * could report a row the user never chose.
 */
#include "qt/pairs/table_view.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollBar>

namespace ham::qt {

PairTableView::PairTableView(QWidget* parent) : QTableView(parent), model_(new PairTableModel(this)) {
  // Comes before the connections below: setModel creates the selection model they use.
  setModel(model_);
  setSelectionBehavior(SelectRows);
  setSelectionMode(SingleSelection);
  setEditTriggers(NoEditTriggers);
  setAlternatingRowColors(true);
  setShowGrid(false);
  setWordWrap(false);
  horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
  verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
  verticalHeader()->setDefaultAlignment(Qt::AlignRight | Qt::AlignVCenter);
  // Narrower than it likes on a small screen, but never too narrow for the glyphs.
  setMinimumWidth(widthFor(1));
  setToolTip(tr("The pairs in use, A and B as the boxes stand; click a row or use the arrow keys to show it"));
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    // Rows count from 0 here and from 1 for the handler, so row 0 is reported as 1. A cleared
    // selection has no valid index and is not reported.
    if (!syncing_ && current.isValid() && rowChosen_) rowChosen_(current.row() + 1);
  });
  // The radius column, when it comes, is selected with its row.
  connect(model_, &QAbstractItemModel::columnsInserted, this, [this] {
    fitRadiusColumn();
    syncing_ = true;
    selectCurrentRow();
    syncing_ = false;
  });
  // The radius column can outlive a reset, so its resize mode is set again.
  connect(model_, &QAbstractItemModel::modelReset, this, [this] { fitRadiusColumn(); });
}

void PairTableView::fitRadiusColumn() {
  // With only A and B, columnCount is 2 and the loop does nothing.
  for (int column = PairTableModel::kRadiusColumn; column < model_->columnCount(); ++column) {
    horizontalHeader()->setSectionResizeMode(column, QHeaderView::ResizeToContents);
  }
}

void PairTableView::refresh() {
  // Set before the model's reset, so that the reset and the new selection are both covered.
  syncing_ = true;
  model_->refresh();
  selectCurrentRow();
  syncing_ = false;
}

void PairTableView::selectCurrentRow() {
  const int row = model_->currentRow();
  if (row >= 0) {
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  } else {
    // Clears the current index along with the selection.
    selectionModel()->clear();
  }
}

int PairTableView::widthFor(int columnPadding) const {
  // The row numbers up to 256 and two patterns of eight glyphs, each column
  // padded by columnPadding average characters.
  const QFontMetrics glyphs(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const int column = glyphs.horizontalAdvance(QString(8, QChar(0x25A0))) + columnPadding * glyphs.averageCharWidth();
  // Four digits, one more than 256 needs, leave some room beside the number.
  const int numbers = fontMetrics().horizontalAdvance(QStringLiteral("2560"));
  return numbers + 2 * column + verticalScrollBar()->sizeHint().width() + 2 * frameWidth();
}

// Asks for three more characters of padding in each of the two columns than the minimum set in the
// constructor, six in all.
QSize PairTableView::sizeHint() const { return {widthFor(4), QTableView::sizeHint().height()}; }

}  // namespace ham::qt
