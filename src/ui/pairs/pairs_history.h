// Undo and redo of every change to the pairs: the state of both sets (the
// classic table and the bitmap set with their current rows) kept before each
// change, put back by undo, and the state undo replaced kept for redo. The
// one history of the pairs: the desktop program's Edit menu and the script's
// "undo" and "redo" both go through here, and the Edit menu shows what it
// holds.
#pragma once

#include <cstddef>
#include <deque>
#include <functional>
#include <optional>
#include <string>

#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham {

// How many changes undo can take back; older ones are forgotten.
inline constexpr std::size_t kPairsUndoLimit = 100;

// Everything a change to the pairs can change.
struct PairsState {
  PatternTable table;
  std::optional<PatternSet> bitmap;
  std::int32_t bitmapCurrent = 0;
  bool operator==(const PairsState&) const = default;
};

// A state kept by the history, with the name of the change it is on either
// side of ("Add", "Load Pairs").
struct PairsMemento {
  std::string label;
  PairsState state;
};

// Double-ended, so that forgetting the oldest change at the limit moves none
// of the others (each state holds a whole pattern table).
struct PairsHistory {
  std::deque<PairsMemento> undoable;  // the state before each change, the latest last
  std::deque<PairsMemento> redoable;  // the state after each undone change, the next redo last
};

// The process-wide history; empty at program start.
extern PairsHistory pairsHistory;

// The pairs as they are now.
PairsState currentPairsState();

// Returns the table, the bitmap set, their current rows and the history to
// their start-up state (for tests and a fresh start).
void resetPairs();

// Runs edit, a change to the pairs, and when the pairs differ afterwards
// keeps the state before it under label (forgetting what could be redone)
// and tells the screen's table listener (pairsEditRecorded). An exception
// from edit passes through, after a change it made is recorded as well.
void recordPairsEdit(const Screen& screen, const std::string& label, const std::function<void()>& edit);

// Puts back the state before the latest change not undone and keeps the
// state it replaced for redo; shows the active set's current index in Edit1
// and, while the table is active, its current row in the boxes. Returns the
// change's label, or nothing (and changes nothing) when there is none.
std::optional<std::string> undoPairsEdit(const Screen& screen);

// Does the latest undone change again, as undoPairsEdit undoes one.
std::optional<std::string> redoPairsEdit(const Screen& screen);

// The label of the change undoPairsEdit would take back, and of the one
// redoPairsEdit would make again; nothing when there is none.
std::optional<std::string> undoablePairsEdit();
std::optional<std::string> redoablePairsEdit();

}  // namespace ham
