#include "qt/pairs/table_view.h"

#include <QFontDatabase>
#include <QHeaderView>
#include <QScrollBar>

namespace ham::qt {

PairTableView::PairTableView(QWidget* parent) : QTableView(parent), model_(new PairTableModel(this)) {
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
  setMinimumWidth(sizeHint().width());
  setToolTip(tr("The pairs in use, A and B as the boxes stand; click a row or use the arrow keys to show it"));
  connect(selectionModel(), &QItemSelectionModel::currentRowChanged, this, [this](const QModelIndex& current) {
    if (!syncing_ && current.isValid() && rowChosen_) rowChosen_(current.row() + 1);
  });
}

void PairTableView::refresh() {
  syncing_ = true;
  model_->refresh();
  const int row = model_->currentRow();
  if (row >= 0) {
    const QModelIndex index = model_->index(row, 0);
    selectionModel()->setCurrentIndex(index, QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(index);
  } else {
    selectionModel()->clear();
  }
  syncing_ = false;
}

QSize PairTableView::sizeHint() const {
  // Room for the row numbers up to 256 and two patterns of eight glyphs.
  const QFontMetrics glyphs(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const int column = glyphs.horizontalAdvance(QString(8, QChar(0x25A0))) + 4 * glyphs.averageCharWidth();
  const int numbers = fontMetrics().horizontalAdvance(QStringLiteral("2560"));
  return {numbers + 2 * column + verticalScrollBar()->sizeHint().width() + 2 * frameWidth(),
          QTableView::sizeHint().height()};
}

}  // namespace ham::qt
