// The Analysis menu of the desktop program.
#pragma once

namespace ham::qt {

class AppWindow;

// Fills the window's Analysis menu: Recall A from B (the B boxes recalled to
// the A side through the trained matrix, shown in the A boxes), and Noise
// tolerance..., Capacity... and Sweep..., each opening its analysis window.
void installAnalysisMenu(AppWindow& window);

}  // namespace ham::qt
