// The window model's views of the check boxes, edit fields and progress bar,
// each a thin wrapper around its widget.
#pragma once

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <string_view>

#include "engine/state/engine_record.h"
#include "qt/window/held_tick.h"
#include "ui/screen/controls.h"

namespace ham::qt {

class LiveRepaint;

// A check box as the model sees it: the tick it carries, also while the
// box holds it aside (held_tick.h).
class CheckBoxBinding final : public ham::CheckBox {
 public:
  explicit CheckBoxBinding(QCheckBox& box) : box_(box) {}
  bool checked() const override { return carriedTick(box_); }
  void setChecked(bool checked) override { carryTick(box_, checked); }

 private:
  QCheckBox& box_;
};

// An edit field the model writes to; each write ticks the live repaint (may be null).
class EditBinding final : public ham::TextField {
 public:
  EditBinding(QLineEdit& edit, LiveRepaint* liveRepaint) : edit_(edit), liveRepaint_(liveRepaint) {}
  void setText(std::string_view text) override;

 private:
  QLineEdit& edit_;
  LiveRepaint* liveRepaint_;
};

// The progress bar: a position that stays within its range, moved by steps;
// each step ticks the live repaint (may be null).
class ProgressBinding final : public ham::ProgressBar {
 public:
  ProgressBinding(QProgressBar& bar, LiveRepaint* liveRepaint) : bar_(bar), liveRepaint_(liveRepaint) {}
  // Sets the range; the position is kept, moved into the range when outside.
  void setRange(int min, int max) override;
  void stepBy(int delta) override;

 private:
  QProgressBar& bar_;
  LiveRepaint* liveRepaint_;
};

}  // namespace ham::qt
