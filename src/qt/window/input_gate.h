// Keeps a window deaf while a command runs: every click, key press and wheel
// turn aimed at its widgets is dropped (never queued for later), except on the
// one live control, Stop, and the Esc key, which presses Stop. Other windows
// (the boxes and dialogs a command opens) take input as usual, and so does the
// pointer's movement, for the charts' read-outs.
#pragma once

#include <QAbstractButton>
#include <QAction>
#include <QObject>
#include <QPointer>

namespace ham::qt {

class InputGate : public QObject {
 public:
  // Guards the top-level window of `window`.
  explicit InputGate(QWidget& window);

  // The live control: its button (and the widgets inside it) and its action
  // get their input; Esc triggers the action. Either may be null.
  void setLiveControl(QAbstractButton* button, QAction* action);

  bool closed() const { return closed_; }

  // Closes the gate for its lifetime; it opens again only after every input
  // that arrived meanwhile has been taken and dropped.
  class Closed {
   public:
    explicit Closed(InputGate& gate);
    ~Closed();
    Closed(const Closed&) = delete;
    Closed& operator=(const Closed&) = delete;

   private:
    InputGate& gate_;
    bool wasClosed_;
  };

 protected:
  bool eventFilter(QObject* target, QEvent* event) override;

 private:
  bool isLive(QObject* target) const;

  QWidget& window_;
  QPointer<QAbstractButton> liveButton_;
  QPointer<QAction> liveAction_;
  bool closed_ = false;
};

}  // namespace ham::qt
