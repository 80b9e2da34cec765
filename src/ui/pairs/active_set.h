// The commands of the window on the active set, whichever it is: the
// classic table's commands (pattern_table.h) while it is active, and their
// counterparts over the pairs of the active bitmap set otherwise. The check
// boxes never reach a bitmap set; its pairs come as PatternPair values (the
// runner's words, the Bitmap panel's grids).
#pragma once

#include <cstdint>

#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham {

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
