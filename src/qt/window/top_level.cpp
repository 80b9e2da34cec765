#include "qt/window/top_level.h"

#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QMenuBar>
#include <QStatusBar>

#include "output/stop.h"
#include "ui/window/commands.h"

namespace ham::qt {

AppWindow::AppWindow(ham::ProcessList& processes, const DialogOverrides& overrides)
    : trainingPanel_(new TrainingPanel),
      runWatch_(*trainingPanel_, [this](const QString& text) { statusBar()->showMessage(text); }),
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
}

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
  stop->setShortcutContext(Qt::ApplicationShortcut);
  fileMenu_->addSeparator();
  addButton(fileMenu_, 8, QKeySequence::Quit);

  stopButton_ = new QPushButton(tr("Stop"));
  stopButton_->setToolTip(tr("Stop the run at the end of its presentation (Esc)"));
  statusBar()->addPermanentWidget(stopButton_);
  form_->setStopControl(stopButton_, stop);

  // The heat map follows the matrix wherever it changes outside a run.
  for (int n : {7, 11}) connect(buttons[n], &QPushButton::clicked, this, [this] { runWatch_.showMatrix(); });
  connect(buttons[10], &QPushButton::clicked, this, [this] { reportMatrixFile(tr("Saved the matrix to %1")); });
  connect(buttons[11], &QPushButton::clicked, this, [this] { reportMatrixFile(tr("Loaded the matrix from %1")); });
}

void AppWindow::reportMatrixFile(const QString& sentence) {
  const std::string& path = form_->lastChosenPath();
  if (path.empty() || form_->lastCommandFailed()) return;
  statusBar()->showMessage(sentence.arg(QDir::toNativeSeparators(QFile::decodeName(path.c_str()))));
}

void AppWindow::showStatus(const QString& text) { statusBar()->showMessage(text); }

QDockWidget* AppWindow::addPanel(QWidget* panel, const QString& title, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, this);
  dock->setObjectName(title);
  dock->setWidget(panel);
  addDockWidget(area, dock);
  viewMenu_->addAction(dock->toggleViewAction());
  return dock;
}

void AppWindow::closeEvent(QCloseEvent* event) {
  event->ignore();
  form_->closeWhenIdle();
}

}  // namespace ham::qt
