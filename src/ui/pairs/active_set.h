// The active set behind one interface, and the commands of the window on
// it: the classic table (its rows, edited and shown in the check boxes, with
// the table's commands of pattern_table.h) while it is active, else the
// active bitmap set, whose pairs come as PatternPair values (the runner's
// words, the Bitmap panel's grids) and never reach the boxes. Each command
// asks activeSet() once and works through what it answers.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "ui/pairs/pattern_set.h"
#include "ui/screen/check_boxes.h"
#include "ui/screen/controls.h"

namespace ham {

class ActiveSet {
 public:
  virtual ~ActiveSet() = default;

  // The shapes of its sides (A 9 and B 9 for the classic table).
  virtual PatternShape a() const = 0;
  virtual PatternShape b() const = 0;
  // The pairs in use, and the current one (0 for none).
  virtual std::int32_t pairCount() const = 0;
  virtual std::int32_t currentIndex() const = 0;
  // Pair k, which must be in use (1..pairCount()).
  virtual PatternPair pair(std::int32_t k) const = 0;
  // Its pairs as a set of its shapes.
  virtual PatternSet snapshot() const = 0;

  // The set as grids draw it (the Bitmap panel, the pair table's thumbnails,
  // the Recall Trace window's rounds): the bitmap set, until the pairs
  // change; null for the table, whose pairs the check boxes show.
  virtual const PatternSet* gridSet() const = 0;
  // Runs command, a command on the check boxes (Add and Update store them as
  // a pair, Predict reads the A boxes, Recall A from B fills them), while the
  // boxes show its pairs: on the table; on a bitmap set, whose pairs never
  // reach the boxes, nothing.
  virtual void onBoxes(const std::function<void()>& command) const = 0;
  // Runs check on the set while grids show it: what a bitmap set alone must
  // meet (the setup file's lengths before Solve, the classic matrix file's
  // nine rows of eight cells); on the table nothing.
  virtual void onGridSet(const std::function<void(const PatternSet&)>& check) const = 0;

  // The pair the window's recalls start from (Settle, Recall Trace, Recall A
  // from B): the sixteen boxes on the table, elements 1..9 a side as
  // readBoxes reads them; the current pair on a bitmap set. Raises
  // CommandError when a bitmap set has no current pair.
  virtual PatternPair shownPair(const Screen& screen) const = 0;
  // How many elements of side of shownPair a recall reads: the matrix's A
  // Len or B Len on the table, whose runs read up to its nine elements with
  // the lengths the setup gives; the side's length on a bitmap set.
  virtual std::int32_t recallLength(PatternSide side) const = 0;
  // A pattern of side as the runner's recall lines write it: the eight box
  // elements as digits 0 and 1 on the table (as the boxes show it, without
  // the parity); as its file writes it (patternWord) on a bitmap set.
  virtual std::string recallWord(PatternSide side, const PatternElements& pattern) const = 0;
  // A pattern of side as the pair table writes it: the glyphs of its boxes
  // on the table (classicGlyphs); as its file writes it on a bitmap set.
  virtual std::string tableWord(PatternSide side, const PatternElements& pattern) const = 0;

  // Next, Previous, a click on row k, Delete and Reset (see the functions
  // below).
  virtual void next(const Screen& screen) = 0;
  virtual void previous(const Screen& screen) = 0;
  virtual void goTo(const Screen& screen, std::int32_t k) = 0;
  virtual void deleteCurrent(const Screen& screen) = 0;
  virtual void reset(const Screen& screen) = 0;
  // Stores pair as pair k (1..pairCount() + 1, the last adding a pair) and
  // makes it current, shown in Edit1 (and the boxes for the table).
  virtual void store(const Screen& screen, std::int32_t k, const PatternPair& pair) = 0;
  // Makes pair k current without showing it.
  virtual void makeCurrent(std::int32_t k) = 0;
  // Shows the current index in Edit1 (and the current row in the boxes for
  // the table, when it is a row in use).
  virtual void showCurrent(const Screen& screen) const = 0;
};

// The set in use: the active bitmap set while bitmapSet holds one, else the
// classic table.
ActiveSet& activeSet();

// The active set's pairs as a set of its shapes (ActiveSet::snapshot).
PatternSet activePatternSet();

// Next and Previous: the classic table's nextRow and previousRow; on a
// bitmap set the pair after (before) the current one becomes current, shown
// in Edit1, when there is one.
void nextActiveRow(const Screen& screen);
void previousActiveRow(const Screen& screen);

// A click on row k: goToRow on the table; on a bitmap set pair k (1..its
// pairs) becomes current, shown in Edit1. Any other k changes nothing.
void goToActiveRow(const Screen& screen, std::int32_t k);

// Delete: deleteRow on the table; on a bitmap set the current pair goes, the
// pairs after it move up, and the current index stays unless it now points
// past the last pair (then the last one, or 0), shown in Edit1.
void deleteActiveRow(const Screen& screen);

// Reset: resetTable on the table; on a bitmap set its pairs go (the shapes
// stay), the current index becomes 0, and Edit1, Edit2 and the loaded-matrix
// flag are set as resetTable sets them.
void resetActiveSet(const Screen& screen);

// Adds pair as the new last pair of the active set and makes it current,
// shown in Edit1 (and in the boxes while the table is active). Raises
// CommandError when the set holds kTableRows pairs already. pair must fit
// the set's shapes (parsePairWords).
void addPair(const Screen& screen, const PatternPair& pair);

// Stores pair over pair k of the active set and makes it current, shown as
// addPair shows it. Raises CommandError when k is no pair in use.
void setPair(const Screen& screen, std::int32_t k, const PatternPair& pair);

// Makes pair k current and deletes it as Delete does. Raises CommandError
// when k is no pair in use.
void deletePair(const Screen& screen, std::int32_t k);

// Pair k (1..pairs) of the active set. Raises CommandError when k is no pair
// in use.
PatternPair activePair(std::int32_t k);

}  // namespace ham
