/*
 * One caption table indexed by box number yields captions, rows and reverse lookups, while side
 * and element follow from number arithmetic alone.
 */
#include "ui/screen/check_boxes.h"

namespace ham {
namespace {

constexpr std::string_view kCaptions[kCheckBoxCount + 1] = {
    "", "A1", "A2", "A3", "A4", "A5", "A6", "A7", "A8", "B1", "B2", "B8", "B3", "B4", "B5", "B6", "B7"};

bool isBox(int n) { return n >= 1 && n <= kCheckBoxCount; }

}  // namespace

int boxForElement(PatternSide side, int element) {
  return side == PatternSide::A ? element : kBoxesPerSide + element;
}

std::string_view checkBoxCaption(int n) { return isBox(n) ? kCaptions[n] : ""; }

int boxWithCaption(std::string_view caption) {
  // Starts at 1 so that an empty caption gives 0 rather than matching the unused entry.
  for (int n = 1; n <= kCheckBoxCount; ++n) {
    if (caption == kCaptions[n]) return n;
  }
  return 0;
}

PatternSide sideOfBox(int n) { return n <= kBoxesPerSide ? PatternSide::A : PatternSide::B; }

// Unchecked: n = 0 would index into an empty caption.
int rowOfBox(int n) { return kCaptions[n][1] - '1'; }

int boxInRow(PatternSide side, int row) {
  // Side B, row 2 makes "B3", found at box 12.
  const char caption[] = {side == PatternSide::A ? 'A' : 'B', static_cast<char>('1' + row)};
  return boxWithCaption(std::string_view(caption, 2));
}

}  // namespace ham
