/*
 * Holds a copy of the active set's pairs as texts and thumbnails and serves it to the views.
 * refresh() replaces the copy in a full model reset, while the radius column is inserted and
 * removed on its own. An empty radius_ means there is no such column, and columnCount,
 * setBasinRadius and clearBasinRadius all go by that.
 */
#include "qt/pairs/table_model.h"

#include <QFontDatabase>
#include <utility>

#include "qt/patterns/bitmap_grid.h"
#include "ui/pairs/active_set.h"

namespace ham::qt {
namespace {

constexpr int kPatternColumns = 2;  // A, B

QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

// Leaves radius_ alone, so a radius column outlives the reset; rows beyond its values show an
// empty cell.
void PairTableModel::refresh() {
  beginResetModel();
  rows_.clear();
  current_ = -1;
  const ham::ActiveSet& set = ham::activeSet();
  // Only a set drawn in grids has thumbnails.
  const bool drawn = set.gridSet() != nullptr;
  // Pairs are numbered from 1 in the set and from 0 in rows_, so pair k lands in row k - 1.
  for (std::int32_t k = 1; k <= set.pairCount(); ++k) {
    const ham::PatternPair pair = set.pair(k);
    rows_.push_back({utf8(set.tableWord(ham::PatternSide::A, pair.a)), utf8(set.tableWord(ham::PatternSide::B, pair.b)),
                     drawn ? patternThumbnail(set.a(), pair.a) : QPixmap(),
                     drawn ? patternThumbnail(set.b(), pair.b) : QPixmap()});
  }
  // Current pair 3 becomes row 2; an index outside 1..pairCount leaves the -1 set above.
  if (set.currentIndex() >= 1 && set.currentIndex() <= set.pairCount()) current_ = set.currentIndex() - 1;
  endResetModel();
}

int PairTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

void PairTableModel::setBasinRadius(std::vector<std::int32_t> radius, std::int32_t maxFlips) {
  // The column comes and goes without a reset of the model, so that the
  // views keep their rows and the Bitmap panel its grids.
  clearBasinRadius();
  // An empty vector just leaves the column off.
  if (radius.empty()) return;
  beginInsertColumns({}, kRadiusColumn, kRadiusColumn);
  // The vector must be filled between begin and end, because columnCount changes with it.
  radius_ = std::move(radius);
  radiusFlips_ = maxFlips;
  endInsertColumns();
}

void PairTableModel::clearBasinRadius() {
  // Without a column there is nothing to announce; a removal signalled here would contradict
  // columnCount.
  if (radius_.empty()) return;
  beginRemoveColumns({}, kRadiusColumn, kRadiusColumn);
  radius_.clear();
  endRemoveColumns();
}

// A flat table: a valid parent is a cell, which has no children, so rowCount and columnCount both
// give 0 for it.
int PairTableModel::columnCount(const QModelIndex& parent) const {
  if (parent.isValid()) return 0;
  return radius_.empty() ? kPatternColumns : kPatternColumns + 1;
}

QVariant PairTableModel::radiusData(int row, int role) const {
  // The radius vector can be shorter than the table, so its own size is checked apart from the row
  // check in data().
  if (row >= static_cast<int>(radius_.size())) return {};
  switch (role) {
    case Qt::DisplayRole:
      return radius_[static_cast<std::size_t>(row)];
    case Qt::ToolTipRole:
      return tr("Basin radius (R = %1): every recall from this pair's A pattern with up to this many elements "
                "flipped ended on the pair; -1: not even the pair itself")
          .arg(radiusFlips_);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignRight | Qt::AlignVCenter);
    default:
      return {};
  }
}

QVariant PairTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  // Must come before the roles below, which treat any column but 0 as B.
  if (index.column() == kRadiusColumn) return radiusData(index.row(), role);
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
      // aImage alone decides for both columns: null shows the text, otherwise the text is left to
      // the tool tip and DecorationRole gives the picture.
      return row.aImage.isNull() ? (index.column() == 0 ? row.a : row.b) : QVariant();
    case Qt::DecorationRole:
      return row.aImage.isNull() ? QVariant() : QVariant(index.column() == 0 ? row.aImage : row.bImage);
    case Qt::ToolTipRole:
      return index.column() == 0 ? row.a : row.b;
    case Qt::FontRole:
      return QFontDatabase::systemFont(QFontDatabase::FixedFont);
    case Qt::TextAlignmentRole:
      return QVariant::fromValue(Qt::AlignCenter);
    default:
      return {};
  }
}

QVariant PairTableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role == Qt::ToolTipRole && orientation == Qt::Horizontal && section == kRadiusColumn) {
    return tr("From Analysis > Basins, until the next Solve or Load Matrix or a change to the pairs");
  }
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  // Row 0 is headed 1, matching the set's numbering of pairs.
  if (orientation == Qt::Vertical) return section + 1;
  if (section == kRadiusColumn) return tr("Radius");
  return section == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

}  // namespace ham::qt
