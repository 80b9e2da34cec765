/*
 * Runs one recall trace from a chosen A pattern and shows its rounds. The constructor offers the
 * starts that suit the active set and limits the fields to its size; a start's enum value is kept
 * as item data, which enableStartFields and startPattern read back. At a run, startPattern
 * supplies the pattern, runTrace follows it, and the states are drawn as grids when a bitmap set
 * is active.
 */
#include "qt/analysis/trace_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <algorithm>
#include <utility>

#include "ui/analysis/pairs.h"
#include "ui/analysis/trace.h"
#include "ui/pairs/active_set.h"

namespace ham::qt {

TraceDialog::TraceDialog(const ham::Screen& screen, std::function<ham::PatternElements()> bitmapA, QWidget* parent)
    : AnalysisDialog(tr("Recall Trace"), parent),
      screen_(screen),
      bitmapA_(std::move(bitmapA)),
      start_(new QComboBox),
      pair_(new QSpinBox),
      flips_(new QSpinBox),
      seed_(new QSpinBox),
      rounds_(new QSpinBox),
      roundsView_(new TraceRoundsView) {
  const ham::ActiveSet& set = ham::activeSet();
  if (set.gridSet() != nullptr) {
    start_->addItem(tr("The Bitmap panel's A grid"), static_cast<int>(Start::AGrid));
  } else {
    start_->addItem(tr("The A boxes"), static_cast<int>(Start::ABoxes));
  }
  start_->addItem(tr("A pair, with elements flipped at random"), static_cast<int>(Start::FlippedPair));
  start_->setToolTip(tr("The A pattern the recall starts from; B is recalled from it first, as Predict does"));
  // Without pairs the range is 1 to 1, not an upside-down 1 to 0.
  pair_->setRange(1, std::max(set.pairCount(), 1));
  // The value is set after the range, because a spin box clamps to it: the default range ends at
  // 99, so pair 120 would otherwise become 99. An index below 1 falls back to the first pair.
  pair_->setValue(std::max(set.currentIndex(), 1));
  pair_->setToolTip(tr("The pair whose A pattern the recall starts from"));
  flips_->setRange(0, set.a().length);
  flips_->setToolTip(tr("How many of its A elements are flipped, chosen at random"));
  seed_->setRange(0, 1000000000);
  seed_->setValue(1);
  seed_->setToolTip(tr("The seed of the random choice: the same seed flips the same elements"));
  rounds_->setRange(1, 1000);
  rounds_->setValue(ham::kDefaultTraceRounds);
  rounds_->setToolTip(tr("The trace ends after this many rounds if no state repeats"));

  auto* pairRow = new QHBoxLayout;
  pairRow->addWidget(pair_);
  pairRow->addWidget(new QLabel(tr("with")));
  pairRow->addWidget(flips_);
  pairRow->addWidget(new QLabel(tr("A elements flipped, seed")));
  pairRow->addWidget(seed_);
  pairRow->addStretch();
  settings().addRow(tr("Start from:"), start_);
  settings().addRow(tr("Pair:"), pairRow);
  settings().addRow(tr("Rounds at most:"), rounds_);
  addResultPane(roundsView_);
  connect(start_, &QComboBox::currentIndexChanged, this, [this] { enableStartFields(); });
  // The items were added before the connection was made, so the first state of the fields is set
  // by a direct call.
  enableStartFields();
  resize(1160, 620);
}

void TraceDialog::setStart(Start start) {
  // findData returns -1 for a start not in the list, and passing that on would clear the
  // selection.
  const int index = start_->findData(static_cast<int>(start));
  if (index >= 0) start_->setCurrentIndex(index);
}

void TraceDialog::enableStartFields() {
  const bool fromPair = static_cast<Start>(start_->currentData().toInt()) == Start::FlippedPair;
  for (QSpinBox* field : {pair_, flips_, seed_}) field->setEnabled(fromPair);
}

ham::PatternElements TraceDialog::startPattern() const {
  switch (static_cast<Start>(start_->currentData().toInt())) {
    case Start::ABoxes:
      return ham::traceStartPattern(screen_);
    case Start::AGrid:
      return bitmapA_();
    case Start::FlippedPair:
      break;
  }
  return ham::flippedPairPattern(pair_->value(), flips_->value(), static_cast<std::uint64_t>(seed_->value()));
}

ham::AnalysisOutcome TraceDialog::analyse(ham::AnalysisProgress&) {
  // The view is emptied first, so that a run that stops early, or one on the classic set, leaves
  // no rounds of an earlier run on show.
  roundsView_->showRounds({}, {}, {});
  ham::requireTrainedMatrix();
  const ham::ActiveSet& set = ham::activeSet();
  const ham::TraceOutcome result = ham::runTrace(startPattern(), set.a().length, rounds_->value());
  setHeadline(QString::fromStdString(result.sentence));
  if (const ham::PatternSet* grids = set.gridSet()) {
    std::vector<ham::PatternPair> rounds;
    for (const ham::TraceState& state : result.trace.states) {
      // Each side is converted with the length of its own shape, since A and B may differ in size.
      rounds.push_back({ham::stateElements(state.a, grids->a.length), ham::stateElements(state.b, grids->b.length)});
    }
    roundsView_->showRounds(grids->a, grids->b, rounds);
  }
  return result.outcome;
}

}  // namespace ham::qt
