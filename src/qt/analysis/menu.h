// The Analysis menu of the desktop program.
#pragma once

#include <functional>

#include "qt/analysis/basins_dialog.h"
#include "ui/pairs/pattern_set.h"

namespace ham::qt {

class AppWindow;

// What the analyses take from the panels beside the main form, which this
// menu does not know.
struct AnalysisLinks {
  std::function<void()> recallBitmap;             // Recall A from B on a bitmap set
  std::function<ham::PatternElements()> bitmapA;  // the A grid a trace may start from
  BasinsDialog::RadiusShown showRadius;           // where the pairs' basin radius goes
};

// Fills the window's Analysis menu: Recall A from B (the B boxes recalled to
// the A side through the trained matrix, shown in the A boxes; with nothing
// trained, the status line says so and nothing changes; while a
// bitmap set is active, links.recallBitmap runs instead: the desktop
// program's Bitmap panel recalls from its B grid); Noise tolerance...,
// Capacity... and Sweep...; then Recall Trace... (from the A boxes or
// links.bitmapA) and Basins... (each run's radius to links.showRadius), each
// opening its analysis window.
void installAnalysisMenu(AppWindow& window, AnalysisLinks links);

}  // namespace ham::qt
