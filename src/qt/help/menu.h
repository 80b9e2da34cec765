// The Help menu of the desktop program: User Guide (F1), the guide of
// docs/guide.md shipped inside the program and shown in a window of its own,
// and About, which names the program, its version and its licence.
#pragma once

#include <QString>

namespace ham::qt {

class AppWindow;

// The user guide's Markdown text as shipped inside the program.
QString userGuideText();

// The text of the About box: the program's name, its version and its licence.
QString aboutText();

// Fills the window's Help menu with User Guide and About.
void installHelpMenu(AppWindow& window);

}  // namespace ham::qt
