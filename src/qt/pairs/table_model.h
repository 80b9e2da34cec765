// The pairs of the active pattern set as a table model: one row a pair, the
// row's number in the vertical header, its A and B patterns as glyphs in two
// columns. The classic table gives rows 1..rowCount drawn box by box
// (classicGlyphs); a bitmap set gives its pairs as the pattern-set file
// writes them, drawn as thumbnails of their grids (the text as tool tip).
// The model reads the pairs only in refresh().
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QString>
#include <vector>

namespace ham::qt {

class PairTableModel final : public QAbstractTableModel {
 public:
  using QAbstractTableModel::QAbstractTableModel;

  // Takes the active set and the current row afresh.
  void refresh();

  // The row (from 0) of the active set's current pair; -1 when its current
  // index is no row in use.
  int currentRow() const { return current_; }

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  struct Row {
    QString a;
    QString b;
    QPixmap aImage;  // thumbnails of a bitmap set's pair; null for the classic table
    QPixmap bImage;
  };
  std::vector<Row> rows_;
  int current_ = -1;
};

}  // namespace ham::qt
