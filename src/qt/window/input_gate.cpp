/*
 * Filters the whole application's events while a Closed object lives, and swallows clicks, keys
 * and wheel turns on their way to the guarded window. A command started inside another may close
 * the gate again: the outermost Closed alone installs and removes the filter.
 */
#include "qt/window/input_gate.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QWidget>

namespace ham::qt {
namespace {

bool isClickOrKey(QEvent::Type type) {
  switch (type) {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::Shortcut:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
    case QEvent::TabletPress:
    case QEvent::TabletRelease:
      return true;
    default:
      return false;
  }
}

}  // namespace

InputGate::InputGate(QWidget& window) : window_(window) {}

void InputGate::setLiveControl(QAbstractButton* button, QAction* action) {
  liveButton_ = button;
  liveAction_ = action;
}

bool InputGate::isLive(QObject* target) const {
  if (liveAction_ != nullptr && target == liveAction_) return true;
  auto* widget = qobject_cast<QWidget*>(target);
  // A press may land on a child widget of the button, so its descendants count as live too.
  return liveButton_ != nullptr && widget != nullptr && (widget == liveButton_ || liveButton_->isAncestorOf(widget));
}

bool InputGate::eventFilter(QObject* target, QEvent* event) {
  if (!closed_ || !isClickOrKey(event->type()) || isLive(target)) return false;
  if (event->type() == QEvent::Shortcut) return true;  // only the live action's shortcut acts
  auto* widget = qobject_cast<QWidget*>(target);
  // Objects that are not widgets and widgets of other top-level windows get their events as usual.
  if (widget == nullptr || widget->window() != window_.window()) return false;
  // Acts on the press alone, so one stroke of Esc triggers the action once per press event; the
  // event itself is dropped like other keys, also when the action is disabled.
  if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape &&
      liveAction_ != nullptr && liveAction_->isEnabled()) {
    liveAction_->trigger();
  }
  return true;
}

// Remembers whether the gate was closed already, so that an inner guard's end does not open it
// under the outer one.
InputGate::Closed::Closed(InputGate& gate) : gate_(gate), wasClosed_(gate.closed_) {
  if (wasClosed_) return;
  gate_.closed_ = true;
  QCoreApplication::instance()->installEventFilter(&gate_);
}

InputGate::Closed::~Closed() {
  if (wasClosed_) return;
  // Whatever came in during the command is taken now, while the gate still
  // drops it.
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  QCoreApplication::instance()->removeEventFilter(&gate_);
  gate_.closed_ = false;
}

}  // namespace ham::qt
