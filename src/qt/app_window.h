// The desktop program's top-level window: the specified main window (MainForm)
// in the middle, unchanged, with what the program adds around it: a menu bar,
// panels docked beside it and a status bar.
#pragma once

#include <QDockWidget>
#include <QMainWindow>
#include <QMenu>

#include "qt/main_form.h"

namespace ham::qt {

class AppWindow : public QMainWindow {
 public:
  // Builds the main form over processes (which must outlive the window) and
  // the menus around it.
  explicit AppWindow(ham::ProcessList& processes, const DialogOverrides& overrides = {});

  MainForm& form() { return *form_; }

  QMenu* fileMenu() const { return fileMenu_; }
  QMenu* editMenu() const { return editMenu_; }
  QMenu* runMenu() const { return runMenu_; }
  QMenu* analysisMenu() const { return analysisMenu_; }
  QMenu* viewMenu() const { return viewMenu_; }

  // Docks panel in area under title; the View menu gets an action that shows
  // and hides it. The window owns the panel.
  QDockWidget* addPanel(QWidget* panel, const QString& title, Qt::DockWidgetArea area);

 protected:
  // Closing the window ends the program as Exit does.
  void closeEvent(QCloseEvent* event) override;

 private:
  MainForm* form_;
  QMenu* fileMenu_;
  QMenu* editMenu_;
  QMenu* runMenu_;
  QMenu* analysisMenu_;
  QMenu* viewMenu_;
};

}  // namespace ham::qt
