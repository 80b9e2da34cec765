// The program's main window on Qt: the controls of the layout bound to the
// window model, whose handlers run on the buttons' clicks.
#pragma once

#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "qt/log/live_repaint.h"
#include "qt/window/answerable_dialog.h"
#include "qt/window/control_bindings.h"
#include "qt/window/dialogs.h"
#include "qt/window/input_gate.h"
#include "qt/window/layout.h"
#include "ui/screen/controls.h"
#include "ui/window/model.h"

namespace ham::qt {

// Stand-ins for the dialogs the window would open itself (a null one leaves
// the window's own Qt dialog in place), and who watches its training runs.
struct DialogOverrides {
  ham::FileDialog* openDialog1 = nullptr;
  ham::FileDialog* saveDialog1 = nullptr;
  ham::Dialogs* dialogs = nullptr;
  ham::RunObserver* runObserver = nullptr;
};

class MainForm : public QWidget {
 public:
  // Builds the window and its model over processes (which must outlive the
  // window) and runs the model's create handler, so the log pane holds
  // "Memo1" and the welcome line before the window is first shown.
  // With a parent the form is the middle of a larger window: it cannot shrink
  // below its designed size, and the log pane takes any room beyond it.
  explicit MainForm(ham::ProcessList& processes, const DialogOverrides& overrides = {},
                    QWidget* parent = nullptr);

  const WindowControls& controls() const { return controls_; }
  ham::TForm2& model() { return model_; }

  // The one control that works while a command runs (Stop): its button and
  // its action (Esc); either may be null. Both are enabled only while a
  // training run runs (never while a box of a command is open), and trigger
  // a stop request.
  void setStopControl(QAbstractButton* button, QAction* action);

  // True while a command (a training run, say) is running.
  bool running() const { return running_; }

  // Runs before every command of the window's buttons (the status line
  // forgets the last run's sentence then).
  void setBeforeCommand(std::function<void()> beforeCommand) { beforeCommand_ = std::move(beforeCommand); }

  // Asked before Solve runs: false leaves the run unstarted.
  void setSolveGuard(std::function<bool()> solveGuard) { solveGuard_ = std::move(solveGuard); }

  // Presses button n of the window as a click does, with its file dialog (Save
  // and Load Matrix) answered by dialogAnswer instead of shown: the path, or
  // none to cancel. A script's way to click.
  void clickAnswered(int n, const std::optional<std::string>& dialogAnswer);

  // Ends the program as Exit does; during a command it asks a training run
  // to stop and ends the program once the command is over.
  void closeWhenIdle();
  // The window model's screen: the controls as the model's commands see them.
  const ham::Screen& screen() const { return model_.screen(); }

 protected:
  // Gives the window its designed outer size once the platform has framed it.
  void showEvent(QShowEvent* event) override;
  // Closing the window ends the program as Exit does (closeWhenIdle).
  void closeEvent(QCloseEvent* event) override;
  // Gives the log pane the room beyond the designed size.
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Hears the training runs first: enables Stop from a run's start to its
  // end, then tells the observer of the overrides.
  class StopSwitch final : public ham::RunObserver {
   public:
    StopSwitch(MainForm& form, ham::RunObserver* next) : form_(form), next_(next) {}
    void runStarted(std::int32_t maxPresentations, std::int32_t pairs) override;
    void presentationDone(const ham::PresentationSummary& summary) override;
    void runEnded(ham::RunEnd end, std::int32_t presentations, const std::string& faultText) override;

   private:
    MainForm& form_;
    ham::RunObserver* next_;
  };

  // The model's screen: these controls, the answerable file dialogs, dialogs
  // for its boxes.
  ham::Screen makeScreen(ham::ProcessList& processes, ham::Dialogs& dialogs);
  void connectButtons();
  // Runs a click handler with the window deaf to input but for Stop.
  void runGated(void (ham::TForm2::*click)());
  void setStopEnabled(bool enabled);

  LiveRepaint liveRepaint_;
  WindowControls controls_;
  std::array<std::unique_ptr<CheckBoxBinding>, 17> checkBoxes_;
  EditBinding edit1_;
  EditBinding edit2_;
  ProgressBinding progressBar1_;
  QtFileDialog openDialog1_;
  QtFileDialog saveDialog1_;
  QtDialogs dialogs_;
  AnswerableFileDialog openAnswers_;
  AnswerableFileDialog saveAnswers_;
  StopSwitch stopSwitch_;
  ham::TForm2 model_;
  InputGate gate_;
  QPointer<QAbstractButton> stopButton_;
  QPointer<QAction> stopAction_;
  bool framed_ = false;
  bool running_ = false;
  bool closeAfterCommand_ = false;
  std::function<void()> beforeCommand_;
  std::function<bool()> solveGuard_;
};

}  // namespace ham::qt
