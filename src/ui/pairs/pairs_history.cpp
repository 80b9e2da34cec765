#include "ui/pairs/pairs_history.h"

#include <exception>
#include <utility>

#include "output/formats.h"
#include "ui/pairs/active_set.h"

namespace ham {

PairsHistory pairsHistory;

namespace {

// Makes state the pairs and shows the active set's current row.
void restore(const Screen& screen, PairsState state) {
  patternTable = state.table;
  bitmapSet = std::move(state.bitmap);
  bitmapCurrentIndex = state.bitmapCurrent;
  activeSet().showCurrent(screen);
}

// Moves the latest memento of from to to, as the state it replaces.
std::optional<std::string> step(const Screen& screen, std::deque<PairsMemento>& from, std::deque<PairsMemento>& to) {
  if (from.empty()) return std::nullopt;
  PairsMemento memento = std::move(from.back());
  from.pop_back();
  to.push_back({memento.label, currentPairsState()});
  restore(screen, std::move(memento.state));
  return memento.label;
}

// True when the pairs are as state has them, without copying them.
bool pairsAre(const PairsState& state) {
  return patternTable == state.table && bitmapSet == state.bitmap && bitmapCurrentIndex == state.bitmapCurrent;
}

// The label of the latest memento of mementos, if any.
std::optional<std::string> latestLabel(const std::deque<PairsMemento>& mementos) {
  if (mementos.empty()) return std::nullopt;
  return mementos.back().label;
}

}  // namespace

PairsState currentPairsState() { return {patternTable, bitmapSet, bitmapCurrentIndex}; }

void resetPairs() {
  resetPatternTable();
  bitmapSet.reset();
  bitmapCurrentIndex = 0;
  pairsHistory = PairsHistory{};
}

void recordPairsEdit(const Screen& screen, const std::string& label, const std::function<void()>& edit) {
  PairsState before = currentPairsState();
  std::exception_ptr failure;
  try {
    edit();
  } catch (...) {
    failure = std::current_exception();
  }
  if (!pairsAre(before)) {
    if (pairsHistory.undoable.size() == kPairsUndoLimit) pairsHistory.undoable.pop_front();
    pairsHistory.undoable.push_back({label, std::move(before)});
    pairsHistory.redoable.clear();
    if (screen.tableListener != nullptr) screen.tableListener->pairsEditRecorded(label);
  }
  if (failure) std::rethrow_exception(failure);
}

std::optional<std::string> undoPairsEdit(const Screen& screen) {
  return step(screen, pairsHistory.undoable, pairsHistory.redoable);
}

std::optional<std::string> redoPairsEdit(const Screen& screen) {
  return step(screen, pairsHistory.redoable, pairsHistory.undoable);
}

std::optional<std::string> undoablePairsEdit() { return latestLabel(pairsHistory.undoable); }

std::optional<std::string> redoablePairsEdit() { return latestLabel(pairsHistory.redoable); }

}  // namespace ham
