/*
 * Draws a classic row as box glyphs in window order.
 */
#include "ui/pairs/glyphs.h"


namespace ham {

std::string classicGlyphs(PatternSide side, std::span<const std::int32_t> row) {
  const int firstBox = boxForElement(side, 1);
  std::string glyphs;
  for (int place = 0; place < kBoxesPerSide; ++place) {
    // Counted from the side's first box: firstBox + 2 gives element 3.
    const int element = boxInRow(side, place) - firstBox + 1;
    glyphs += row[static_cast<std::size_t>(element)] == 1 ? "\u25A0" : "\u25A1";
  }
  return glyphs;
}

}  // namespace ham
