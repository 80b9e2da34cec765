// The desktop program's whole window, put together in one place for the
// program and the screenshot tool: the main window with its Training panel
// and Stop, the pair table with the File menu's pattern-set commands and the
// autosave, the Bitmap panel, Edit > Setup..., the Analysis menu (its
// traces start from the Bitmap panel's A grid, its basins' radius shows in
// the pair table) and the Help menu.
#pragma once

#include <QString>

#include "qt/desktop/desktop_window.h"

namespace ham::qt {

// Makes the program's display name the application's, so that it stands in
// every window title, and builds the whole window over processes (which must
// outlive it), laid out for its screen as at a first start (first_layout.h),
// keeping the pairs' autosave at autosavePath. overrides and pairsDialogs, when given,
// stand in for the Qt dialogs and must outlive the window. The window is not
// shown yet and the autosave's pairs are not offered yet (offerRestore).
// When another copy works in the same folder, the status line says so.
DesktopWindow assembleDesktopWindow(ham::ProcessList& processes, const QString& autosavePath,
                                    const DialogOverrides& overrides = {}, PairsDialogs* pairsDialogs = nullptr);

}  // namespace ham::qt
