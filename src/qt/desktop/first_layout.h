// The window's layout at its first start, before any layout is kept, and the
// one View > Reset Layout goes back to.
#pragma once

#include <QRect>

#include "qt/desktop/desktop_window.h"

namespace ham::qt {

// Lays desktop's window out for a screen whose work area (the screen less
// its task bars) is workArea. The window takes the work area, less room for
// a window manager's frame, and leaves the log pane room for the lines a
// classic Solve and Predict write (kUsualLogLineLength) beside the main
// window's controls. Where the panels also fit in two columns, the Pairs
// panel above the Bitmap panel, each half as high, stand in one at the left
// about a sixth of the window's width, the Training panel in one at the
// right about a fifth, both narrowed as far as their panels allow where the
// log pane needs it. Where they do not (a laptop screen of 1366 x 768 or
// less), they share one column at the left as wide as the log pane leaves:
// the Pairs panel above, the Bitmap and Training panels tabbed below it,
// the Training panel in front. Call before the window shows.
void arrangeFirstLayout(DesktopWindow& desktop, const QRect& workArea);

}  // namespace ham::qt
