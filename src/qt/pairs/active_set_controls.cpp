/*
 * Carries one flag, bitmap, to every classic control in a single pass. What has to last between
 * calls is kept on the widgets themselves: the designed tool tip as a property, and the enabled
 * state as the sign of which kind of set was active before.
 */
#include "qt/pairs/active_set_controls.h"

#include <QCheckBox>
#include <QPushButton>

#include "qt/window/held_tick.h"
#include "ui/window/commands.h"

namespace ham::qt {
namespace {

constexpr const char* kDesignedToolTip = "hamDesignedToolTip";

// Enables or disables widget; disabled, its tool tip is why, and the designed
// one comes back when it is enabled again.
void setClassicControl(QWidget& widget, bool enabled, const QString& why) {
  // Saved on the first call only, while the tip is still the designed one; a later save would keep
  // the reason instead. An empty tip counts as saved too, since its QVariant is valid.
  if (!widget.property(kDesignedToolTip).isValid()) widget.setProperty(kDesignedToolTip, widget.toolTip());
  widget.setEnabled(enabled);
  widget.setToolTip(enabled ? widget.property(kDesignedToolTip).toString() : why);
}

}  // namespace

void showActiveSetControls(const WindowControls& controls, bool bitmap) {
  const QString boxes = QObject::tr("A bitmap set is active: its pairs are edited in the Bitmap panel, "
                                    "and the classic table's pattern waits in the boxes until it is active again");
  for (int n = 1; n <= 16; ++n) {
    QCheckBox& box = *controls.checkBox[n];
    // Must come before setClassicControl: a box still enabled here means the set has only now
    // become a bitmap one, so later refreshes leave the bar alone.
    if (bitmap && box.isEnabled()) controls.progressBar1->setValue(controls.progressBar1->minimum());
    setClassicControl(box, !bitmap, boxes);
    if (bitmap) {
      holdTick(box);
    } else {
      releaseTick(box);
    }
  }
  const QString add = QObject::tr("A bitmap set is active: Add in the Bitmap panel adds its grids as a new pair");
  const QString update = QObject::tr("A bitmap set is active: Update in the Bitmap panel stores its grids over the current pair");
  const QString predict = QObject::tr("A bitmap set is active: Predict B in the Bitmap panel recalls from the A grid");
  setClassicControl(*controls.button[ham::kAddButton], !bitmap, add);
  setClassicControl(*controls.button[ham::kUpdateButton], !bitmap, update);
  setClassicControl(*controls.button[ham::kPredictButton], !bitmap, predict);
}

}  // namespace ham::qt
