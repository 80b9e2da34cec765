// morv100gDemo: the desktop program. Brings up the main window and runs the
// event loop; every way out ends the process with exit code 0 and every file
// written so far complete.
#include <QApplication>
#include <cstdio>
#include <cstdlib>
#include <memory>

#include "output/stop.h"
#include "qt/main_form.h"
#include "ui/system_process_list.h"

int main(int argc, char** argv) {
  QApplication application(argc, argv);
  // The process may end from inside a click or close handler (Exit, the
  // single-instance guard, the engine's stop): hand the files' text to the
  // system and leave at once, without unwinding through Qt's event handling
  // or tearing down Qt's globals under a live application object.
  ham::setProcessEndHook([](int exitCode) {
    std::fflush(nullptr);
    std::_Exit(exitCode);
  });
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  ham::qt::MainForm window(*processes);
  window.show();
  QApplication::exec();
  ham::endProcess(0);
}
