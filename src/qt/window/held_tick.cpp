/*
 * Keeps the held tick in a dynamic property of the box itself; a valid property means that a tick
 * is held, even when its value is false.
 */
#include "qt/window/held_tick.h"

#include <QSignalBlocker>
#include <QVariant>

namespace ham::qt {
namespace {

constexpr const char* kHeldTick = "hamHeldTick";

}  // namespace

void holdTick(QCheckBox& box) {
  // A second hold would read the box already cleared and lose the tick.
  if (box.property(kHeldTick).isValid()) return;
  box.setProperty(kHeldTick, box.isChecked());
  const QSignalBlocker quiet(box);
  box.setChecked(false);
}

void releaseTick(QCheckBox& box) {
  const QVariant held = box.property(kHeldTick);
  if (!held.isValid()) return;
  // Setting an invalid QVariant removes the property, which ends the hold.
  box.setProperty(kHeldTick, QVariant());
  const QSignalBlocker quiet(box);
  box.setChecked(held.toBool());
}

bool carriedTick(const QCheckBox& box) {
  const QVariant held = box.property(kHeldTick);
  return held.isValid() ? held.toBool() : box.isChecked();
}

void carryTick(QCheckBox& box, bool checked) {
  if (box.property(kHeldTick).isValid()) {
    box.setProperty(kHeldTick, checked);
  } else {
    box.setChecked(checked);
  }
}

}  // namespace ham::qt
