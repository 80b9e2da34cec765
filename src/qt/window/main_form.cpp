/*
 * Hands the designed controls to the window model as a Screen of pointers and routes button clicks
 * into the model's handlers. A click goes through runGated, which shuts the input gate, marks the
 * form as running and calls the handler directly, so a training run lasts as long as the click
 * that started it. Meanwhile StopSwitch hears the run's start and end and switches the Stop
 * control with them. A close asked for during a command is kept in a flag that runGated reads
 * after the handler returns.
 */
#include "qt/window/main_form.h"

#include <QCoreApplication>
#include <QFile>
#include <QCloseEvent>
#include <QShowEvent>
#include <algorithm>

#include "engine/training/run.h"
#include "output/errors.h"
#include "output/stop.h"
#include "ui/window/commands.h"

namespace ham::qt {
namespace {

std::string programPath() {
  return QFile::encodeName(QCoreApplication::applicationFilePath()).toStdString();
}

}  // namespace

// Members are built in the order the header declares them, and model_ depends on it: makeScreen
// takes the addresses of the bindings, dialogs and stopSwitch_, which must exist by then.
MainForm::MainForm(ham::ProcessList& processes, const DialogOverrides& overrides, QWidget* parent)
    : QWidget(parent),
      controls_(buildWindowControls(*this, &liveRepaint_)),
      edit1_(*controls_.edit1, &liveRepaint_),
      edit2_(*controls_.edit2, &liveRepaint_),
      progressBar1_(*controls_.progressBar1, &liveRepaint_),
      openDialog1_(this, QFileDialog::AcceptOpen),
      saveDialog1_(this, QFileDialog::AcceptSave),
      dialogs_(this, kWindowTitle),
      openAnswers_(overrides.openDialog1 != nullptr ? *overrides.openDialog1 : openDialog1_),
      saveAnswers_(overrides.saveDialog1 != nullptr ? *overrides.saveDialog1 : saveDialog1_),
      stopSwitch_(*this, overrides.runObserver),
      model_(makeScreen(processes, overrides.dialogs != nullptr ? *overrides.dialogs : dialogs_)),
      gate_(*this) {
  liveRepaint_.setBeforeRepaint([view = controls_.memo1] { view->syncToStore(); });
  liveRepaint_.setInputTaken([this] { return gate_.closed(); });
  if (parent != nullptr) setMinimumSize(kWindowWidth, kWindowHeight);
  connectButtons();
  // Comes after both repaint callbacks are set, since this handler already writes to the log.
  model_.FormCreate();
}

ham::Screen MainForm::makeScreen(ham::ProcessList& processes, ham::Dialogs& dialogs) {
  ham::Screen s;
  for (int n = 1; n <= 16; ++n) {
    checkBoxes_[n] = std::make_unique<CheckBoxBinding>(*controls_.checkBox[n]);
    s.checkBox[n] = checkBoxes_[n].get();
  }
  s.edit1 = &edit1_;
  s.edit2 = &edit2_;
  s.memo1 = controls_.memo1;
  s.progressBar1 = &progressBar1_;
  s.openDialog1 = &openAnswers_;
  s.saveDialog1 = &saveAnswers_;
  s.dialogs = &dialogs;
  s.processes = &processes;
  s.programPath = programPath();
  s.runObserver = &stopSwitch_;
  return s;
}

void MainForm::connectButtons() {
  for (const ham::WindowCommand& command : ham::windowCommands()) {
    const auto click = command.click;
    // Decided by handler, not by button number, so the guard follows Solve if its button changes.
    const bool solve = click == &ham::TForm2::Button6Click;
    connect(controls_.button[command.button], &QPushButton::clicked, this, [this, click, solve] {
      // Asked while the gate is still open, so a box the guard shows can be answered; a refusal
      // also skips beforeCommand_.
      if (solve && solveGuard_ && !solveGuard_()) return;
      runGated(click);
    });
  }
}

void MainForm::runGated(void (ham::TForm2::*click)()) {
  {
    InputGate::Closed closed(gate_);
    if (beforeCommand_) beforeCommand_();
    running_ = true;
    (model_.*click)();
  }
  running_ = false;
  if (closeAfterCommand_) ham::endProcess(0);
}

void MainForm::clickAnswered(int n, const std::optional<std::string>& dialogAnswer) {
  // Both dialogs get the answer because the button number does not tell which one will open.
  // click() returns after the handler has run, so forgetting the answers afterwards keeps an
  // unused one from reaching a later click.
  openAnswers_.answerAhead(dialogAnswer);
  saveAnswers_.answerAhead(dialogAnswer);
  controls_.button[static_cast<std::size_t>(n)]->click();
  openAnswers_.forgetAnswer();
  saveAnswers_.forgetAnswer();
}

void MainForm::setStopControl(QAbstractButton* button, QAction* action) {
  stopButton_ = button;
  stopAction_ = action;
  gate_.setLiveControl(button, action);
  if (button != nullptr) connect(button, &QAbstractButton::clicked, this, [] { ham::requestStop(); });
  if (action != nullptr) connect(action, &QAction::triggered, this, [] { ham::requestStop(); });
  setStopEnabled(false);
}

void MainForm::StopSwitch::runStarted(std::int32_t maxPresentations, std::int32_t pairs) {
  form_.setStopEnabled(true);
  if (next_ != nullptr) next_->runStarted(maxPresentations, pairs);
}

void MainForm::StopSwitch::presentationDone(const ham::PresentationSummary& summary) {
  if (next_ != nullptr) next_->presentationDone(summary);
}

void MainForm::StopSwitch::runEnded(ham::RunEnd end, std::int32_t presentations, const std::string& faultText) {
  // Stop goes off before the next observer is told of the end.
  form_.setStopEnabled(false);
  if (next_ != nullptr) next_->runEnded(end, presentations, faultText);
}

void MainForm::setStopEnabled(bool enabled) {
  // The QPointers turn null when Qt deletes their object, so these tests cover a deleted control
  // as well as one not given.
  if (stopButton_ != nullptr) stopButton_->setEnabled(enabled);
  if (stopAction_ != nullptr) stopAction_->setEnabled(enabled);
}

void MainForm::closeWhenIdle() {
  if (!running_) ham::endProcess(0);
  closeAfterCommand_ = true;
  ham::requestStop();
}

void MainForm::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Later shows, such as after minimising, must not undo the user's own resizing.
  if (framed_ || !isWindow()) return;
  framed_ = true;
  fitOuterSize(*this);
}

void MainForm::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  const QRect designed = kLogPaneGeometry;
  // The pane grows by what the window has beyond its design: at width 1000 it takes 1000 - (850 -
  // 385) = 535, while at 800 the sum gives 335 and the designed 385 stands.
  controls_.memo1->setGeometry(designed.left(), designed.top(),
                               std::max(designed.width(), width() - (kWindowWidth - designed.width())),
                               std::max(designed.height(), height() - (kWindowHeight - designed.height())));
}

void MainForm::closeEvent(QCloseEvent* event) {
  // An accepted event would hide the window while a command may still be running.
  event->ignore();
  closeWhenIdle();
}

}  // namespace ham::qt
