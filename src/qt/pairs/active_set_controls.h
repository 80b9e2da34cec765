// The main form's controls that belong to the classic table: the sixteen
// check boxes and the buttons that read them (Add, Update, Predict). While a
// bitmap set is the active set they are disabled, their tool tips saying why
// and where its pairs are edited, and the boxes show no tick (the classic
// pattern held aside for the model, held_tick.h); the progress bar is cleared
// when a bitmap set becomes active. With the classic table active they are
// as designed, with their ticks.
#pragma once

#include "qt/window/layout.h"

namespace ham::qt {

// Enables or disables the classic table's controls of controls for the
// active set (bitmap: a bitmap set is active), with their tool tips.
void showActiveSetControls(const WindowControls& controls, bool bitmap);

}  // namespace ham::qt
