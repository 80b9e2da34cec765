// The screenshots of why a recall succeeds or fails, on a trained set and a
// screen of 1280 x 720: the Recall Trace window and the Basins window.
#pragma once

#include "qt/desktop/assembly.h"

namespace ham::screenshot {

// The Recall Trace window over the whole screen, traced from pair k of the
// set unflipped, captured to output.
int traceShot(const ham::qt::DesktopWindow& desktop, int k, const char* output);

// The Basins window with R maxFlips beside the main window's pair table,
// which shows each pair's radius then; the screen captured to output.
int basinsShot(const ham::qt::DesktopWindow& desktop, int maxFlips, const char* output);

}  // namespace ham::screenshot
