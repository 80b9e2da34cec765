/*
 * Assembles the top-level window around the main form: menus above, a status bar below and docked
 * panels as they are added. The Run entries and the last File entry click the form's own buttons,
 * so menu and button take the same path. Closing the window goes straight to endProcess.
 */
#include "qt/app_window.h"

#include <QCloseEvent>
#include <QMenuBar>
#include <QStatusBar>

#include "output/stop.h"
#include "qt/analysis_menu.h"
#include "ui/window_commands.h"

namespace ham::qt {

// Members are initialised in the order the class declares them, so that order also sets the order
// of the menus in the bar.
AppWindow::AppWindow(ham::ProcessList& processes, const DialogOverrides& overrides)
    : form_(new MainForm(processes, overrides, this)),
      fileMenu_(menuBar()->addMenu(tr("&File"))),
      editMenu_(menuBar()->addMenu(tr("&Edit"))),
      runMenu_(menuBar()->addMenu(tr("&Run"))),
      analysisMenu_(menuBar()->addMenu(tr("&Analysis"))),
      viewMenu_(menuBar()->addMenu(tr("&View"))) {
  setWindowTitle(QString::fromLatin1(kWindowTitle));
  setCentralWidget(form_);
  setDockOptions(AnimatedDocks | AllowTabbedDocks);
  statusBar();

  // The window's own buttons, also reachable from the menus.
  QPushButton* const* buttons = form_->controls().button.data();
  const auto addButton = [buttons](QMenu* menu, int n, QKeySequence shortcut) {
    // The text is copied once, here, so a later change to the button's text does not reach the
    // menu. click() does nothing while the button is disabled, so the entry then has no effect
    // either.
    QAction* action = menu->addAction(buttons[n]->text(), buttons[n], &QPushButton::click);
    action->setShortcut(shortcut);
    return action;
  };
  addButton(runMenu_, 6, QKeySequence(Qt::Key_F5));
  addButton(runMenu_, 7, QKeySequence(Qt::Key_F6));
  fileMenu_->addSeparator();
  addButton(fileMenu_, 8, QKeySequence::Quit);
  installAnalysisMenu(*this);
}

QDockWidget* AppWindow::addPanel(QWidget* panel, const QString& title, Qt::DockWidgetArea area) {
  auto* dock = new QDockWidget(title, this);
  // QMainWindow tells docks apart by object name when it saves and restores its layout, so titles
  // should differ.
  dock->setObjectName(title);
  dock->setWidget(panel);
  addDockWidget(area, dock);
  viewMenu_->addAction(dock->toggleViewAction());
  return dock;
}

void AppWindow::closeEvent(QCloseEvent*) { ham::endProcess(0); }

}  // namespace ham::qt
