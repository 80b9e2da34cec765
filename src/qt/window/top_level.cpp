/*
 * Surrounds the main form with menus, docked panels and a status line. The menu entries made from
 * buttons press the form's own buttons instead of calling the model, so the form's gate and Solve
 * guard hold for them too. Training runs report to runWatch_, which feeds the Training panel and,
 * through two callbacks, the status line's sentence and progress bar. Saving and loading a matrix
 * are reported from slots that run after the form has finished the command.
 */
#include "qt/window/top_level.h"

#include <QCloseEvent>
#include <QFile>
#include <QMenuBar>
#include <QMessageBox>
#include <QStatusBar>

#include "output/errors.h"
#include "output/stop.h"
#include "qt/boxes/fit.h"
#include "ui/pairs/active_set.h"
#include "ui/setup/form.h"
#include "ui/window/commands.h"
#include "ui/window/log_pane_settings.h"
#include "ui/window/run_size.h"

namespace ham::qt {

// The order of the members matters: runWatch_ needs the panel and its callbacks use the two status
// widgets, and form_ receives the address of runWatch_. The widgets made without a parent get one
// when they are docked or put in the status bar.
AppWindow::AppWindow(ham::ProcessList& processes, const DialogOverrides& overrides)
    : trainingPanel_(new TrainingPanel),
      runSentence_(new QLabel),
      runProgress_(new QProgressBar),
      runWatch_(
          *trainingPanel_, [this](const QString& text) { runSentence_->setText(text); },
          [this](int presentation, int maxPresentations) { showRunProgress(presentation, maxPresentations); }),
      form_(new MainForm(processes, withObserver(overrides, &runWatch_), this)),
      fileMenu_(menuBar()->addMenu(tr("&File"))),
      editMenu_(menuBar()->addMenu(tr("&Edit"))),
      runMenu_(menuBar()->addMenu(tr("&Run"))),
      analysisMenu_(menuBar()->addMenu(tr("&Analysis"))),
      viewMenu_(menuBar()->addMenu(tr("&View"))),
      helpMenu_(menuBar()->addMenu(tr("&Help"))) {
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  setCentralWidget(form_);
  setDockOptions(AnimatedDocks | AllowTabbedDocks | AllowNestedDocks);
  addPanel(trainingPanel_, tr("Training"), Qt::RightDockWidgetArea);
  addRunControls();
  runWatch_.showMatrix();
  ham::logPaneSettings().pane = true;
  const LogView* log = form_->controls().memo1;
  // The size is read from the store at each call, so the panel can follow the file as it grows.
  trainingPanel_->setTemporaryFileSize([log] { return log->store().fileBytes(); });
}

// Changes its own copy, so the caller's struct stays as it was and the dialog overrides pass
// through.
DialogOverrides AppWindow::withObserver(DialogOverrides overrides, ham::RunObserver* observer) {
  overrides.runObserver = observer;
  return overrides;
}

void AppWindow::addRunControls() {
  QPushButton* const* buttons = form_->controls().button.data();
  const auto addButton = [buttons](QMenu* menu, int n, const QKeySequence& shortcut) {
    QAction* action = menu->addAction(buttons[n]->text(), buttons[n], &QPushButton::click);
    action->setShortcut(shortcut);
  };
  addButton(runMenu_, 6, QKeySequence(Qt::Key_F5));
  addButton(runMenu_, 7, QKeySequence(Qt::Key_F6));
  QAction* stop = runMenu_->addAction(tr("Stop"));
  stop->setShortcut(QKeySequence(Qt::Key_Escape));
  // Esc works from any window of the program, not just while this one is active.
  stop->setShortcutContext(Qt::ApplicationShortcut);
  fileMenu_->addSeparator();
  addButton(fileMenu_, 8, QKeySequence::Quit);

  // The run's sentence is a widget of the status line, not a message, so
  // that a menu's passing status tip does not wipe it; it never widens the
  // window.
  runSentence_->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
  runSentence_->setToolTip(tr("How the last run went"));
  statusBar()->addWidget(runSentence_, 1);
  // runGated calls this before the handler, so whatever the new command reports is not wiped.
  form_->setBeforeCommand([this] {
    runSentence_->clear();
    statusBar()->clearMessage();
  });
  runProgress_->setMaximumWidth(120);
  runProgress_->setTextVisible(false);
  runProgress_->setToolTip(tr("Presentations made of MAX Presentations"));
  // Stays hidden until showRunProgress is given a maximum above zero.
  runProgress_->hide();
  statusBar()->addPermanentWidget(runProgress_);

  stopButton_ = new QPushButton(tr("Stop"));
  stopButton_->setToolTip(tr("Stop the run at the end of its presentation (Esc)"));
  statusBar()->addPermanentWidget(stopButton_);
  form_->setStopControl(stopButton_, stop);

  form_->setSolveGuard([this] { return runFitsOrRunAnyway(); });

  // The heat map follows the matrix wherever it changes outside a run; after
  // a load the panel says how the memory loaded was trained.
  connect(buttons[ham::kPredictButton], &QPushButton::clicked, this, [this] { runWatch_.showMatrix(); });
  // The form connected its own slot to this button first, in its constructor, and Qt calls slots
  // in the order of connection. The command is therefore over, and its report ready, when this
  // slot runs.
  connect(buttons[ham::kSaveMatrixButton], &QPushButton::clicked, this, [this] { reportMatrixFile(); });
  connect(buttons[ham::kLoadMatrixButton], &QPushButton::clicked, this, [this] {
    if (reportMatrixFile()) runWatch_.showLoadedMemory();
  });
}

bool AppWindow::runFitsOrRunAnyway() {
  // The caller's check comes first, so a refusal there avoids reading the setup file and asking
  // about disk space.
  if (solveReady_ && !solveReady_()) return false;
  ham::SetupForm setup = ham::defaultSetupForm();
  if (!ham::readSetupForm(ham::kSetupFileName, setup).empty()) return true;  // Solve names the problem itself
  const ham::LogPaneSettings& log = ham::logPaneSettings();
  const std::optional<std::string> question =
      ham::diskSpaceQuestion(setup, ham::activePatternSet().pairs.size(), {log.pane, log.bound}, std::string());
  if (!question) return true;
  // Any answer but Yes, closing the box included, leaves Solve undone.
  return showMessageBox(this, QMessageBox::Question, windowTitle(), QString::fromStdString(*question),
                        QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void AppWindow::addStatusControl(QWidget* control) {
  // Permanent widgets stand after the one normal widget, the run's sentence.
  statusBar()->insertPermanentWidget(1, control);
}

void AppWindow::showRunProgress(int presentation, int maxPresentations) {
  runProgress_->setVisible(maxPresentations > 0);
  if (maxPresentations <= 0) return;
  // The range goes first because QProgressBar ignores a value outside it: after a run of at most
  // 100, a value of 300 would be dropped if set before the range grew to 500.
  runProgress_->setRange(0, maxPresentations);
  runProgress_->setValue(presentation);
}

bool AppWindow::reportMatrixFile() {
  const std::string& report = form_->model().matrixReport();
  if (report.empty()) return false;
  // Decoded the way file names are, rather than as UTF-8, which fromStdString would assume.
  statusBar()->showMessage(QFile::decodeName(QByteArray::fromStdString(report)));
  return true;
}

void AppWindow::showStatus(const QString& text) { statusBar()->showMessage(text); }

bool AppWindow::passesCheck(const QString& command, const std::function<void()>& check) {
  try {
    check();
    return true;
  } catch (const ham::CommandError& refusal) {
    // Giving arg both texts at once replaces the two markers in one pass, so a "%2" inside command
    // stays as it is.
    showStatus(tr("%1: %2").arg(command, QString::fromStdString(refusal.what())));
    return false;
  }
}

QDockWidget* AppWindow::addPanel(QWidget* panel, const QString& title, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, this);
  // saveState and restoreState recognise a dock by its object name, so titles must differ between
  // panels.
  dock->setObjectName(title);
  dock->setWidget(panel);
  addDockWidget(area, dock);
  viewMenu_->addAction(dock->toggleViewAction());
  return dock;
}

void AppWindow::closeEvent(QCloseEvent* event) {
  // Ignored so that Qt does not hide the window; the form decides whether the program ends now or
  // after the running command.
  event->ignore();
  form_->closeWhenIdle();
}

}  // namespace ham::qt
