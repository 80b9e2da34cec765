// How the pair table draws the patterns of the classic table: one glyph a
// check box, in the order the boxes stand on the window.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "ui/screen/check_boxes.h"

namespace ham {

// The glyphs for a classic pattern's eight boxes, top to bottom: A1..A8 for
// the A side, B1..B8 for the B side (so element 3, which the box B8 carries,
// comes last). A ticked box (element 1) is "■", a clear one "□", in UTF-8;
// the parity element is left out. row holds elements 1..8 at indexes 1..8.
std::string classicGlyphs(PatternSide side, std::span<const std::int32_t> row);

}  // namespace ham
