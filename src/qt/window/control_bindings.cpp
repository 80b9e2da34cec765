#include "qt/window/control_bindings.h"

#include <algorithm>

#include "qt/log/live_repaint.h"

namespace ham::qt {
namespace {

// Gives the bar its value, painted with the window's next repaint. A
// QProgressBar paints itself at once whenever its value shows a change, and
// a run steps the bar after every presentation, while the window repaints
// every 50 ms during a run anyway (and at the end of every command).
void setValueForNextRepaint(QProgressBar& bar, int value) {
  if (bar.value() == value) return;
  const bool updates = bar.updatesEnabled();
  bar.setUpdatesEnabled(false);
  bar.setValue(value);
  bar.setUpdatesEnabled(updates);  // asks for the paint
}

}  // namespace

void EditBinding::setText(std::string_view text) {
  // A run sets the R2 field after every presentation, mostly to the text it
  // already shows; laying the same text out again would cost more than the
  // presentation.
  const QLatin1StringView latin1(text.data(), static_cast<qsizetype>(text.size()));
  if (edit_.text() != latin1) edit_.setText(latin1);
  if (liveRepaint_ != nullptr) liveRepaint_->tick();
}

void ProgressBinding::setRange(int min, int max) {
  const int position = bar_.value();
  bar_.setRange(min, max);  // may reset the position to below the range
  bar_.setValue(std::clamp(position, bar_.minimum(), bar_.maximum()));
}

void ProgressBinding::stepBy(int delta) {
  const long long moved = static_cast<long long>(bar_.value()) + delta;
  setValueForNextRepaint(bar_, static_cast<int>(std::clamp<long long>(moved, bar_.minimum(), bar_.maximum())));
  if (liveRepaint_ != nullptr) liveRepaint_->tick();
}

}  // namespace ham::qt
