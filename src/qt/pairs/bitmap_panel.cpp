/*
 * Moves patterns between the active bitmap set and two editable grids. Each reset of the pair
 * table's model runs showCurrentPair, which fills the grids from the set; Add and Update hand
 * copies of the grids back through the form. Painting, Clear, Invert and the recalls change the
 * grids alone, so the next reset replaces whatever was not stored. showPatterns sets both grids,
 * their captions and the smallest cell together, and enableCommands keeps the buttons in step with
 * the set.
 */
#include "qt/pairs/bitmap_panel.h"

#include <QDockWidget>
#include <QHBoxLayout>
#include <QMenu>
#include <algorithm>

#include "ui/analysis/pairs.h"
#include "ui/analysis/recall.h"
#include "ui/pairs/active_set.h"
#include "ui/screen/command_boundary.h"

namespace ham::qt {
namespace {

// The smallest cell that stays easy to read and to hit with the mouse, kept
// while the two grids together are up to kLegibleColumns wide and neither
// has more than kLegibleCells cells (two 8 x 8 grids fit a 1280-pixel
// screen beside the window); wider grids share that width.
constexpr int kLegibleCell = 14;
constexpr int kLegibleColumns = 16;
constexpr int kLegibleCells = 64;
constexpr int kSmallestCell = 3;

int smallestCell(const ham::PatternShape& a, const ham::PatternShape& b) {
  const int columns = gridColumns(a) + gridColumns(b);
  const bool legible = columns <= kLegibleColumns && gridColumns(a) * gridRows(a) <= kLegibleCells &&
                       gridColumns(b) * gridRows(b) <= kLegibleCells;
  // Two 8 x 8 grids make 16 columns of 64 cells each and keep 14 pixels; two 16 x 16 grids get 14
  // * 16 / 32 = 7; at 100 columns 224 / 100 = 2 is raised to 3. Two empty shapes count as legible,
  // so the division never meets 0 columns.
  return legible ? kLegibleCell : std::max(kSmallestCell, kLegibleCell * kLegibleColumns / columns);
}

// Elements 1..length of pattern flipped (Invert).
ham::PatternElements inverted(const ham::PatternElements& pattern, std::int32_t length) {
  // Starts as zeros, so elements outside 1..length stay 0 whatever pattern holds there.
  ham::PatternElements flipped{};
  for (std::int32_t i = 1; i <= length; ++i) {
    flipped[static_cast<std::size_t>(i)] = pattern[static_cast<std::size_t>(i)] != 0 ? 0 : 1;
  }
  return flipped;
}

// The button has no parent yet; the panel becomes its parent once the row holding it joins the
// panel's layout.
QToolButton* button(const QString& text, const QString& tip) {
  auto* b = new QToolButton;
  b->setText(text);
  b->setToolTip(tip);
  return b;
}

}  // namespace

BitmapPanel::BitmapPanel(PairTableView& table, ham::TForm2& form, QWidget* parent)
    : QWidget(parent),
      form_(form),
      caption_(new QLabel),
      aCaption_(new QLabel(tr("A"))),
      bCaption_(new QLabel(tr("B"))),
      aGrid_(new BitmapGrid),
      bGrid_(new BitmapGrid),
      grids_(new GridPairLayout(aCaption_, aGrid_, bCaption_, bGrid_)),
      addButton_(button(tr("Add"), tr("Add the two grids as a new pair after the last one"))),
      updateButton_(button(tr("Update"), tr("Store the two grids over the current pair"))),
      deleteButton_(button(tr("Delete"), tr("Delete the current pair; the pairs after it move up"))),
      predictButton_(button(tr("Predict B"),
                            tr("Recall the B pattern for the A grid through the trained matrix, as Predict does"))),
      recallButton_(button(tr("Recall A"),
                           tr("Recall the A pattern for the B grid through the trained matrix, read the other way"))) {
  auto* edits = new QHBoxLayout;
  for (QToolButton* b : {addButton_, updateButton_, deleteButton_}) edits->addWidget(b);
  edits->addStretch();
  auto* recalls = new QHBoxLayout;
  for (QToolButton* b : {predictButton_, recallButton_}) recalls->addWidget(b);
  recalls->addWidget(gridMenuButton());
  recalls->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(4, 4, 4, 4);
  layout->addWidget(caption_);
  layout->addLayout(grids_, 1);
  layout->addLayout(edits);
  layout->addLayout(recalls);
  caption_->setWordWrap(true);
  // An explicit minimum replaces the label's own minimum size hint, so a long caption cannot keep
  // the panel from being made narrow.
  caption_->setMinimumWidth(1);
  // Two lines whatever it says, so the grids keep their size as it changes.
  caption_->setMinimumHeight(2 * caption_->fontMetrics().lineSpacing());
  aGrid_->setToolTip(tr("The A pattern of the current pair: click a cell to flip it, drag to paint"));
  bGrid_->setToolTip(tr("The B pattern of the current pair, or the one Predict B recalled"));
  connect(addButton_, &QToolButton::clicked, this, [this] { addPair(); });
  connect(updateButton_, &QToolButton::clicked, this, [this] { updatePair(); });
  connect(deleteButton_, &QToolButton::clicked, this, [this] { deletePair(); });
  connect(predictButton_, &QToolButton::clicked, this, [this] { predict(); });
  connect(recallButton_, &QToolButton::clicked, this, [this] { recallA(); });
  // With this as the context object the connection ends with the panel. The direct call after it
  // fills the grids at once, without waiting for the first reset.
  connect(&table.pairModel(), &QAbstractItemModel::modelReset, this, [this] { showCurrentPair(); });
  showCurrentPair();
}

QToolButton* BitmapPanel::gridMenuButton() {
  QToolButton* grids = button(tr("Grids"), tr("Clear or invert the A or B grid"));
  grids->setPopupMode(QToolButton::InstantPopup);
  auto* menu = new QMenu(grids);
  for (BitmapGrid* grid : {aGrid_, bGrid_}) {
    const QString side = grid == aGrid_ ? tr("A") : tr("B");
    // The lambdas take grid by value, since the loop variable is gone when the menu is used.
    // Passing the grid's own shape back changes the elements and keeps the size.
    menu->addAction(tr("Clear %1").arg(side), this, [grid] { grid->setPattern(grid->shape(), {}); });
    menu->addAction(tr("Invert %1").arg(side), this,
                    [grid] { grid->setPattern(grid->shape(), inverted(grid->pattern(), grid->shape().length)); });
  }
  grids->setMenu(menu);
  return grids;
}

void BitmapPanel::showCurrentPair() {
  const ham::PatternSet* set = ham::activeSet().gridSet();
  const int count = set != nullptr ? static_cast<int>(set->pairs.size()) : 0;
  const int k = ham::activeSet().currentIndex();
  // k counts from 1, so with 3 pairs k = 3 reads pairs[2]. Any k outside 1..count, as in a set
  // without pairs, takes the branch that reads no pair.
  const bool shown = set != nullptr && k >= 1 && k <= count;
  // Raised only on the step from no bitmap set to one; without showingSet_ every reset would pull
  // the panel in front of the tab in use. The flag is therefore updated after this test.
  if (set != nullptr && !showingSet_) {
    if (auto* dock = qobject_cast<QDockWidget*>(parentWidget())) dock->raise();
  }
  showingSet_ = set != nullptr;
  enableCommands();
  if (!shown) {
    caption_->setText(set != nullptr ? tr("The bitmap set has no pairs: draw one and Add it")
                                     : tr("No bitmap set: File > New Set... or Load Pairs..."));
    // Length 0 hides both captions in showPatterns. A bitmap set without pairs still passes its
    // own shapes, so that there are cells to draw the first pair in.
    const ham::PatternShape none{0, {}};
    showPatterns(set != nullptr ? set->a : none, {}, set != nullptr ? set->b : none, {});
    return;
  }
  const ham::PatternPair& pair = set->pairs[static_cast<std::size_t>(k - 1)];
  caption_->setText(tr("Pair %1 of %2").arg(k).arg(count));
  showPatterns(set->a, pair.a, set->b, pair.b);
}

void BitmapPanel::showPatterns(const ham::PatternShape& aShape, const ham::PatternElements& a,
                               const ham::PatternShape& bShape, const ham::PatternElements& b) {
  // The smallest cell first, so that no layout sees the new shapes with the
  // old one.
  grids_->setSmallestCell(smallestCell(aShape, bShape));
  aGrid_->setPattern(aShape, a);
  bGrid_->setPattern(bShape, b);
  aCaption_->setVisible(aShape.length > 0);
  bCaption_->setVisible(bShape.length > 0);
}

void BitmapPanel::enableCommands() {
  const bool set = ham::activeSet().gridSet() != nullptr;
  // Update and Delete need a current pair, while Add and the recalls need only a set; a set
  // without pairs can thus get its first one.
  const bool current = set && ham::activeSet().currentIndex() >= 1;
  for (QToolButton* b : {addButton_, predictButton_, recallButton_}) b->setEnabled(set);
  for (QToolButton* b : {updateButton_, deleteButton_}) b->setEnabled(current);
}

void BitmapPanel::predict() {
  // Repeated here although the button is disabled without a bitmap set, because predict can also
  // be called directly.
  if (ham::activeSet().gridSet() == nullptr) return;
  ham::PatternElements recalled{};
  // On false the method ends before showRecall, so both grids and the caption stay as they were.
  if (!form_.predictPattern(aGrid_->pattern(), aGrid_->shape().length, recalled)) return;
  showRecall(aGrid_->pattern(), recalled);
}

void BitmapPanel::showRecall(const ham::PatternElements& a, const ham::PatternElements& recalled) {
  const ham::ActiveSet& set = ham::activeSet();
  ham::PatternElements b = recalled;
  // The grid paints every nonzero element black, so a negative one would look set. Only values
  // above 0 become 1: -1, 0, 1 turn into 0, 0, 1.
  for (auto& element : b) element = element > 0 ? 1 : 0;
  showPatterns(set.a(), a, set.b(), b);
  // Only the screen has changed by now: the recalled B enters the set when Add or Update stores
  // it.
  caption_->setText(tr("Predicted B for the A grid"));
}

void BitmapPanel::recallA() {
  if (ham::activeSet().gridSet() == nullptr) return;
  auto* app = dynamic_cast<AppWindow*>(window());
  // The check needs an AppWindow; when the panel stands in some other window it is skipped and the
  // command runs directly.
  if (app != nullptr && !app->passesCheck(tr("Recall A from B"), ham::requireTrainedMatrix)) return;
  ham::PatternElements recalled{};
  // The result goes into a local first, so a command that does not finish leaves the A grid
  // untouched.
  const bool done = ham::runCommand(form_.screen(), [&] {
    recalled = ham::recallAFromPattern(bGrid_->pattern(), bGrid_->shape().length);
  });
  if (!done) return;
  aGrid_->setPattern(ham::activeSet().a(), recalled);
  caption_->setText(tr("Recalled A for the B grid"));
}

void BitmapPanel::addPair() {
  // Copied before the edit starts: a table reset during it refills the grids, and the pair being
  // stored must not change with them.
  const ham::PatternPair pair{aGrid_->pattern(), bGrid_->pattern()};
  form_.editPairs("Add", [&] { ham::addPair(form_.screen(), pair); });
}

void BitmapPanel::updatePair() {
  const ham::PatternPair pair{aGrid_->pattern(), bGrid_->pattern()};
  // The index is read when the edit runs, not when it is requested. The button is enabled only
  // while there is a current pair.
  form_.editPairs("Update", [&] { ham::setPair(form_.screen(), ham::activeSet().currentIndex(), pair); });
}

void BitmapPanel::deletePair() {
  form_.editPairs("Delete", [this] { ham::deletePair(form_.screen(), ham::activeSet().currentIndex()); });
}

BitmapPanel& addBitmapPanel(AppWindow& window, PairTableView& table) {
  // Made without a parent, so the constructor's showCurrentPair finds no dock to raise; the dock
  // comes with addPanel.
  auto* panel = new BitmapPanel(table, window.form().model());
  window.addPanel(panel, QObject::tr("Bitmap"), Qt::LeftDockWidgetArea);
  return *panel;
}

}  // namespace ham::qt
