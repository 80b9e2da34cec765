// The desktop program's top-level window: the specified main window (MainForm)
// in the middle, unchanged, with what the program adds around it: a menu bar,
// the Training panel and other panels docked beside it, a status bar with
// the run's progress and the Stop button.
#pragma once

#include <QDockWidget>
#include <QLabel>
#include <QMainWindow>
#include <QMenu>
#include <QProgressBar>
#include <QPushButton>
#include <functional>

#include "qt/training/panel.h"
#include "qt/training/run_watch.h"
#include "qt/window/main_form.h"

namespace ham::qt {

class AppWindow : public QMainWindow {
 public:
  // Builds the main form over processes (which must outlive the window) and
  // everything around it.
  explicit AppWindow(ham::ProcessList& processes, const DialogOverrides& overrides = {});

  MainForm& form() { return *form_; }
  QPushButton& stopButton() { return *stopButton_; }
  const RunWatch& runWatch() const { return runWatch_; }
  // What the status line says of the last run: how it goes during the run,
  // its one ending sentence after it, until the next command of the window.
  QString runSentence() const { return runSentence_->text(); }
  // The status line's bar of a run's progress towards MAX Presentations,
  // shown only during a run.
  const QProgressBar& runProgress() const { return *runProgress_; }

  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* editMenu() const { return editMenu_; }
  QMenu* analysisMenu() const { return analysisMenu_; }
  QMenu* viewMenu() const { return viewMenu_; }
  QMenu* helpMenu() const { return helpMenu_; }

  // Puts control at the right of the status line, before the run's progress
  // bar and Stop. The window owns it.
  void addStatusControl(QWidget* control);

  // Before each Solve, ready() is asked first whether the run can start
  // (the setup file, say); false leaves Solve undone, as the one asked
  // decided it.
  void setSolveReadyCheck(std::function<bool()> ready) { solveReady_ = std::move(ready); }

  // Shows text in the status line until the next message.
  void showStatus(const QString& text);

  // Runs check, a ui function that raises CommandError to refuse command
  // before it starts; a refusal is said in the status line as "command:
  // why" instead of a box. Returns whether the command may go on.
  bool passesCheck(const QString& command, const std::function<void()>& check);

  // Docks panel in area under title; the View menu gets an action that shows
  // and hides it. The window owns the panel.
  QDockWidget* addPanel(QWidget* panel, const QString& title, Qt::DockWidgetArea area);

 protected:
  // Closing the window ends the program as Exit does; during a run it first
  // stops the run at the end of its presentation.
  void closeEvent(QCloseEvent* event) override;

 private:
  static DialogOverrides withObserver(DialogOverrides overrides, ham::RunObserver* observer);
  void addRunControls();
  void showRunProgress(int presentation, int maxPresentations);
  // Before Solve: true when the run's files fit on the working folder's disk
  // or the user chooses to run anyway.
  bool runFitsOrRunAnyway();
  // After Save Matrix or Load Matrix: puts the model's sentence of what the
  // command saved or loaded in the status line. Returns false, nothing said,
  // when it was cancelled or failed.
  bool reportMatrixFile();

  std::function<bool()> solveReady_;
  TrainingPanel* trainingPanel_;
  QLabel* runSentence_;
  QProgressBar* runProgress_;
  RunWatch runWatch_;
  MainForm* form_;
  QMenu* fileMenu_;
  QMenu* editMenu_;
  QMenu* runMenu_;
  QMenu* analysisMenu_;
  QMenu* viewMenu_;
  QMenu* helpMenu_;
  QPushButton* stopButton_ = nullptr;
};

}  // namespace ham::qt
