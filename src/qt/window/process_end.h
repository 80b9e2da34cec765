// How the desktop program ends its process.
#pragma once

#include <functional>

namespace ham::qt {

// Makes every end of the process (Exit, closing the window, the single-
// instance guard, the engine's stop) leave at once from wherever it is called,
// inside a click or close handler included: once the files' text is with the
// system, the process ends without unwinding through Qt's event handling
// or tearing down Qt's globals under a live application object. Before the
// engine's stop ends it, a warning box shows the stop's reason, so the user
// learns why the window goes. beforeEnd, when given, runs first at every end
// (the layout kept, say); it must not end the process itself. statusOf,
// when given, turns the code of each end into the status the process ends
// with (a played script's, whatever closes the window).
void installProcessEnd(std::function<void()> beforeEnd = {}, std::function<int(int)> statusOf = {});

}  // namespace ham::qt
