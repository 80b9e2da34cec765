// morv100gDemo [FILE.pairs]: the desktop program. Brings up the main window
// with the pair table, the bitmap panel and the setup form, offers to make a
// setup file when the working folder has none, loads the pattern-set file
// given or else offers the pairs of the last session, and runs the event
// loop; every way out ends the process with exit code 0, every file written
// so far complete and the pairs kept in the autosave.
//
// morv100gDemo --version prints the program's name and version, --help its
// usage, and neither shows a window; another word starting with "--" is an
// error with the usage (status 2). morv100gDemo --script FILE plays the runner's script FILE in the
// window instead, with an autosave of its own and without the offers; a
// script that cannot be read ends the program with status 2 before any
// window shows. The hidden option --sweep-worker makes it one of a sweep's
// workers, without a window.
#include <QApplication>
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "output/stop.h"
#include "qt/desktop/assembly.h"
#include "qt/script/player.h"
#include "qt/setup/dialog.h"
#include "qt/window/process_end.h"
#include "ui/analysis/sweep.h"
#include "ui/processes/system_list.h"
#include "ui/script/exit_status.h"
#include "ui/script/usage.h"

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == ham::kSweepWorkerOption) return ham::runSweepWorker();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::fputs("morv100gDemo " HAM_VERSION "\n", stdout);
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::fputs(ham::desktopUsageText().c_str(), stdout);
    return 0;
  }
  const bool scripted = argc == 3 && std::string_view(argv[1]) == "--script";
  if (!scripted && argc >= 2 && std::string_view(argv[1]).starts_with("--")) {
    std::fprintf(stderr, "morv100gDemo: unknown option \"%s\"\n%s", argv[1], ham::desktopUsageText().c_str());
    return ham::kScriptLineStatus;
  }
  std::vector<std::string> script;
  if (scripted && !ham::qt::readScriptLines(argv[2], script)) {
    std::fprintf(stderr, "morv100gDemo: cannot open script \"%s\"\n", argv[2]);
    return ham::kScriptLineStatus;
  }
  QApplication application(argc, argv);
  ham::qt::installProcessEnd();
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  const ham::qt::DesktopWindow desktop = ham::qt::assembleDesktopWindow(
      *processes, scripted ? ham::qt::scriptAutosavePath() : ham::qt::defaultAutosavePath());
  desktop.window->show();
  if (scripted) {
    (new ham::qt::ScriptPlayer(*desktop.window, std::move(script)))->start();
    QApplication::exec();
    ham::endProcess(0);
  }
  ham::qt::offerSetupFile(*desktop.window);
  const QStringList arguments = QApplication::arguments();
  if (arguments.size() == 2) {
    desktop.pairs->loadPairsFile(arguments[1]);
  } else {
    desktop.pairs->offerRestore();
  }
  QApplication::exec();
  ham::endProcess(0);
}
