// What a basins run found, in one sentence of plain words for the Basins
// window to head its table with.
#pragma once

#include <string>

#include "engine/analysis/recall_trace.h"

namespace ham {

// How many pairs recall themselves without flips, how many flipped elements
// those stand (every probe of up to so many ending on its pair, the radius),
// and where the pairs that do not recall themselves end: the most of them
// that settle on one same state, those that never settle, or, when each
// ends on its own, that they do. Clauses joined by "; ", no full stop:
// "No pair recalls itself even without flips; 24 of 26 settle on one
// spurious state". basins holds at least one pair.
std::string basinsSentence(const Basins& basins);

}  // namespace ham
