#include "qt/pairs/table_model.h"

#include <QFontDatabase>

#include "qt/pairs/bitmap_grid.h"
#include "ui/pairs/glyphs.h"
#include "ui/pairs/pattern_set.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham::qt {
namespace {

constexpr int kColumns = 2;  // A, B

QString utf8(const std::string& text) { return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())); }

}  // namespace

void PairTableModel::refresh() {
  beginResetModel();
  rows_.clear();
  current_ = -1;
  if (ham::bitmapSet) {
    const ham::PatternSet& set = *ham::bitmapSet;
    for (const ham::PatternPair& pair : set.pairs) {
      rows_.push_back({utf8(ham::patternWord(set.a, pair.a)), utf8(ham::patternWord(set.b, pair.b)),
                       patternThumbnail(set.a, pair.a), patternThumbnail(set.b, pair.b)});
    }
    if (ham::bitmapCurrentIndex >= 1 && ham::bitmapCurrentIndex <= std::ssize(set.pairs)) {
      current_ = ham::bitmapCurrentIndex - 1;
    }
  } else {
    const ham::PatternTable& table = ham::patternTable;
    for (std::int32_t k = 1; k <= table.rowCount; ++k) {
      rows_.push_back({utf8(ham::classicGlyphs(ham::PatternSide::A, table.aRows[k])),
                       utf8(ham::classicGlyphs(ham::PatternSide::B, table.bRows[k])), {}, {}});
    }
    if (table.currentIndex >= 1 && table.currentIndex <= table.rowCount) current_ = table.currentIndex - 1;
  }
  endResetModel();
}

int PairTableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int PairTableModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : kColumns; }

QVariant PairTableModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const Row& row = rows_[static_cast<std::size_t>(index.row())];
  switch (role) {
    case Qt::DisplayRole:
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
  if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, orientation, role);
  if (orientation == Qt::Vertical) return section + 1;
  return section == 0 ? QStringLiteral("A") : QStringLiteral("B");
}

}  // namespace ham::qt
