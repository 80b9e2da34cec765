// The Analysis menu of the desktop program.
#pragma once

#include <functional>

namespace ham::qt {

class AppWindow;

// Fills the window's Analysis menu: Recall A from B (the B boxes recalled to
// the A side through the trained matrix, shown in the A boxes; with nothing
// trained, the status line says so and nothing changes; while a
// bitmap set is active, recallBitmap runs instead: the desktop program's
// Bitmap panel recalls from its B grid), and Noise tolerance..., Capacity...
// and Sweep..., each opening its analysis window.
void installAnalysisMenu(AppWindow& window, std::function<void()> recallBitmap);

}  // namespace ham::qt
