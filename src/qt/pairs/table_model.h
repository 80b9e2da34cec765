// The pairs of the active pattern set as a table model: one row a pair, the
// row's number in the vertical header, its A and B patterns as glyphs in two
// columns. The classic table gives rows 1..rowCount drawn box by box
// (classicGlyphs); a bitmap set gives its pairs as the pattern-set file
// writes them, drawn as thumbnails of their grids (the text as tool tip).
// After Analysis > Basins a third column gives each pair's basin radius,
// until it is cleared. The model reads the pairs only in refresh().
#pragma once

#include <QAbstractTableModel>
#include <QPixmap>
#include <QString>
#include <cstdint>
#include <vector>

namespace ham::qt {

class PairTableModel final : public QAbstractTableModel {
 public:
  // The column of the basin radius, after A and B, while it is shown.
  static constexpr int kRadiusColumn = 2;

  using QAbstractTableModel::QAbstractTableModel;

  // Takes the active set and the current row afresh.
  void refresh();

  // The row (from 0) of the active set's current pair; -1 when its current
  // index is no row in use.
  int currentRow() const { return current_; }

  // Shows the column Radius: pair k's basin radius radius[k - 1] (a row
  // past its end shows none), found with up to maxFlips elements flipped.
  // It stays through refresh() until clearBasinRadius().
  void setBasinRadius(std::vector<std::int32_t> radius, std::int32_t maxFlips);
  void clearBasinRadius();

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

 private:
  // The Radius column's cell of row (from 0) in role.
  QVariant radiusData(int row, int role) const;

  struct Row {
    QString a;
    QString b;
    QPixmap aImage;  // thumbnails of a bitmap set's pair; null for the classic table
    QPixmap bImage;
  };
  std::vector<Row> rows_;
  int current_ = -1;
  std::vector<std::int32_t> radius_;  // empty: no Radius column
  std::int32_t radiusFlips_ = 0;
};

}  // namespace ham::qt
