#include "qt/pairs/bitmap_panel.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

namespace ham::qt {

BitmapPanel::BitmapPanel(PairTableView& table, ham::TForm2& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      caption_(new QLabel),
      aGrid_(new BitmapGrid),
      bGrid_(new BitmapGrid),
      predictButton_(new QPushButton(tr("Predict B from A"))) {
  auto* grids = new QHBoxLayout;
  auto* aColumn = new QVBoxLayout;
  aColumn->addWidget(new QLabel(tr("A")));
  aColumn->addWidget(aGrid_, 1);
  auto* bColumn = new QVBoxLayout;
  bColumn->addWidget(new QLabel(tr("B")));
  bColumn->addWidget(bGrid_, 1);
  grids->addLayout(aColumn, 3);
  grids->addLayout(bColumn, 2);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(caption_);
  layout->addLayout(grids, 1);
  layout->addWidget(predictButton_);
  aGrid_->setToolTip(tr("The A pattern of the chosen pair: click a cell to flip it, drag to paint"));
  bGrid_->setToolTip(tr("The B pattern of the chosen pair, or the one Predict B from A recalled"));
  predictButton_->setToolTip(tr("Recall the B pattern for the A grid through the trained matrix, as Predict does"));
  connect(predictButton_, &QPushButton::clicked, this, [this] { predict(); });
  connect(table.selectionModel(), &QItemSelectionModel::currentRowChanged, this,
          [this](const QModelIndex& current) {
            if (current.isValid()) showRow(current.row() + 1);
          });
  connect(&table.pairModel(), &QAbstractItemModel::modelReset, this, [this] { showRow(row_ > 0 ? row_ : 1); });
  showRow(1);
}

void BitmapPanel::showRow(int k) {
  const bool shown = ham::bitmapSet && k >= 1 && k <= static_cast<int>(ham::bitmapSet->pairs.size());
  row_ = shown ? k : 0;
  predictButton_->setEnabled(ham::bitmapSet.has_value());
  if (!shown) {
    caption_->setText(ham::bitmapSet ? tr("The bitmap set has no pairs") : tr("No bitmap set loaded"));
    const ham::PatternShape none{0, {}};
    aGrid_->setPattern(ham::bitmapSet ? ham::bitmapSet->a : none, {});
    bGrid_->setPattern(ham::bitmapSet ? ham::bitmapSet->b : none, {});
    return;
  }
  const ham::PatternSet& set = *ham::bitmapSet;
  const ham::PatternPair& pair = set.pairs[static_cast<std::size_t>(k - 1)];
  caption_->setText(tr("Row %1 of %2").arg(k).arg(set.pairs.size()));
  aGrid_->setPattern(set.a, pair.a);
  bGrid_->setPattern(set.b, pair.b);
}

void BitmapPanel::predict() {
  if (!ham::bitmapSet) return;
  ham::PatternElements recalled{};
  if (!form_.predictPattern(aGrid_->pattern(), aGrid_->shape().length, recalled)) return;
  for (auto& element : recalled) element = element > 0 ? 1 : 0;
  bGrid_->setPattern(ham::bitmapSet->b, recalled);
  caption_->setText(tr("Predicted B for the A grid"));
}

BitmapPanel& addBitmapPanel(AppWindow& window, PairTableView& table) {
  auto* panel = new BitmapPanel(table, window.form().model());
  window.addPanel(panel, QObject::tr("Bitmap"), Qt::LeftDockWidgetArea);
  return *panel;
}

}  // namespace ham::qt
