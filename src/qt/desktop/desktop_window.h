// The desktop program's whole window as assembleDesktopWindow (assembly.h)
// builds it and arrangeFirstLayout (first_layout.h) lays it out: the main
// window with the panels that stand beside it.
#pragma once

#include <memory>

#include "qt/pairs/bitmap_panel.h"
#include "qt/pairs/controller.h"
#include "qt/window/top_level.h"

namespace ham::qt {

struct DesktopWindow {
  std::unique_ptr<AppWindow> window;
  PairsController* pairs = nullptr;  // owned by window
  BitmapPanel* bitmaps = nullptr;    // owned by window
};

}  // namespace ham::qt
