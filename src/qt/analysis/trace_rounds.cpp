#include "qt/analysis/trace_rounds.h"

#include <QGridLayout>
#include <QLabel>
#include <QScrollBar>
#include <algorithm>

namespace ham::qt {
namespace {

// A side's grid is drawn about this many pixels wide, in square cells of
// kSmallestCell to kLargestCell pixels.
constexpr int kSideWidth = 84;
constexpr int kSmallestCell = 2;
constexpr int kLargestCell = 12;

// pattern in a read-only grid of shape, its cells sized to the side's width.
BitmapGrid* roundGrid(const ham::PatternShape& shape, const ham::PatternElements& pattern, const QString& tip) {
  auto* grid = new BitmapGrid;
  grid->setPattern(shape, pattern);
  grid->setReadOnly(true);
  const int cell = std::clamp(kSideWidth / grid->columns(), kSmallestCell, kLargestCell);
  grid->setFixedSize(grid->columns() * cell, grid->rows() * cell);
  grid->setToolTip(tip);
  return grid;
}

QLabel* heading(const QString& text) {
  auto* label = new QLabel(text);
  QFont bold = label->font();
  bold.setBold(true);
  label->setFont(bold);
  return label;
}

}  // namespace

TraceRoundsView::TraceRoundsView(QWidget* parent) : QScrollArea(parent) {
  setWidgetResizable(true);
  setToolTip(tr("Each round's pair as the Bitmap panel draws it: A, recalled from the B before it, and B, "
                "recalled from that A"));
  showRounds({}, {}, {});
}

void TraceRoundsView::showRounds(const ham::PatternShape& a, const ham::PatternShape& b,
                                 const std::vector<ham::PatternPair>& rounds) {
  aGrids_.clear();
  bGrids_.clear();
  auto* page = new QWidget;
  auto* lines = new QGridLayout(page);
  lines->setHorizontalSpacing(10);
  lines->setVerticalSpacing(8);
  if (!rounds.empty()) {
    lines->addWidget(heading(tr("Round")), 0, 0, Qt::AlignRight);
    lines->addWidget(heading(tr("A")), 0, 1);
    lines->addWidget(heading(tr("B")), 0, 2);
  }
  for (std::size_t r = 0; r < rounds.size(); ++r) {
    const int line = static_cast<int>(r) + 1;
    const QString round = QString::number(r);
    aGrids_.push_back(roundGrid(a, rounds[r].a, tr("Round %1: the A pattern").arg(round)));
    bGrids_.push_back(roundGrid(b, rounds[r].b, tr("Round %1: the B pattern").arg(round)));
    lines->addWidget(new QLabel(round), line, 0, Qt::AlignRight | Qt::AlignTop);
    lines->addWidget(aGrids_.back(), line, 1, Qt::AlignLeft | Qt::AlignTop);
    lines->addWidget(bGrids_.back(), line, 2, Qt::AlignLeft | Qt::AlignTop);
  }
  lines->setRowStretch(static_cast<int>(rounds.size()) + 1, 1);
  lines->setColumnStretch(3, 1);
  setWidget(page);  // the last rounds' page goes
  // As wide as the grids beside a scroll bar; shown only with rounds.
  setFixedWidth(page->sizeHint().width() + verticalScrollBar()->sizeHint().width() + 2 * frameWidth());
  setVisible(!rounds.empty());
}

}  // namespace ham::qt
