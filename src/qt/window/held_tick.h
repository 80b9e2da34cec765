// A check box that holds its tick aside: while a bitmap set is active the
// main form's boxes show no tick, yet the classic table's pattern they carry
// stays whole for the window model and comes back on the screen when the
// classic table is active again.
#pragma once

#include <QCheckBox>

namespace ham::qt {

// Clears box on the screen and keeps its tick aside, without the signals of
// a change; a box that already holds its tick is left as it is.
void holdTick(QCheckBox& box);

// Shows the tick held aside on box again; a box holding none is left as it is.
void releaseTick(QCheckBox& box);

// The tick box carries: the one held aside, else the one shown.
bool carriedTick(const QCheckBox& box);

// Sets the tick box carries: aside while it holds one, else on the screen.
void carryTick(QCheckBox& box, bool checked);

}  // namespace ham::qt
