// The window's layout kept between sessions: its size, position, maximised
// state and panels (QMainWindow's saveGeometry and saveState) in the
// program's settings, and View > Reset Layout to go back to the place, size
// and panels the window was built with, where a first start shows it.
#pragma once

#include <QSettings>
#include <memory>

#include "qt/window/top_level.h"

namespace ham::qt {

// Gives window's View menu its Reset Layout entry, which puts back the
// window's place, size and panels as they stand now, as a first start shows
// them, then brings back the layout kept in settings, if any (a layout kept
// by another version, or unreadable, leaves the window as built). Call once
// every panel is docked and the window is placed and sized (as
// assembleDesktopWindow's first layout does), before it shows. settings must
// outlive the window.
void restoreLayout(AppWindow& window, QSettings& settings);

// Keeps window's layout in settings for the next start (and writes it out).
void saveLayout(const AppWindow& window, QSettings& settings);

// The program's own settings (QSettings of the organisation "morv100g" and
// the application "morv100gDemo"), where its preferences and layout are kept.
std::unique_ptr<QSettings> programSettings();

}  // namespace ham::qt
