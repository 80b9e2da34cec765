// morv100gDemo: the desktop program. Brings up the main window with the pair
// table, the bitmap panel and the setup form, offers the pairs of the last
// session, and runs the event loop; every way out ends the process with exit
// code 0, every file written so far complete and the pairs kept in the
// autosave.
#include <QApplication>
#include <memory>

#include "output/stop.h"
#include "qt/desktop/assembly.h"
#include "qt/window/process_end.h"
#include "ui/processes/system_list.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ham::qt::installProcessEnd();
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  const ham::qt::DesktopWindow desktop = ham::qt::assembleDesktopWindow(*processes, ham::qt::defaultAutosavePath());
  desktop.window->show();
  desktop.pairs->offerRestore();
  QApplication::exec();
  ham::endProcess(0);
}
