// morv100gDemo: the desktop program. Brings up the main window and runs the
// event loop; every way out ends the process with exit code 0 and every file
// written so far complete.
#include <QApplication>
#include <memory>

#include "output/stop.h"
#include "qt/app_window.h"
#include "qt/process_end.h"
#include "ui/system_process_list.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  ham::qt::installProcessEnd();
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  ham::qt::AppWindow window(*processes);
  window.show();
  QApplication::exec();
  ham::endProcess(0);
}
