// morv100gDemo [FILE.pairs]: the desktop program. Brings up the main window
// with the pair table, the bitmap panel and the setup form, offers to make a
// setup file when the working folder has none, loads the pattern-set file
// given or else offers the pairs of the last session, and runs the event
// loop; every way out ends the process with exit code 0, every file written
// so far complete and the pairs kept in the autosave.
//
// morv100gDemo --version prints the program's name and version, --help its
// usage, and neither shows a window; another word starting with "--" is an
// error with the usage (status 2). morv100gDemo --script FILE [--pace MS]
// plays the runner's script FILE in the window instead, MS milliseconds
// after each line, with an autosave of its own and without the offers; a
// script that cannot be read ends the program with status 2 before any
// window shows, and a played script ends it, when the window is closed,
// with the status the runner would give. Outside scripts the window comes
// back as the last session left it (size, position, panels). The hidden
// option --sweep-worker makes it one of a sweep's workers, without a window.
#include <QApplication>
#include <algorithm>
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
#include "qt/window/remembered_layout.h"
#include "ui/analysis/sweep.h"
#include "ui/processes/system_list.h"
#include "ui/script/desktop_options.h"
#include "ui/script/exit_status.h"
#include "ui/script/usage.h"

namespace {

std::vector<std::string> argumentsOf(const QStringList& list) {
  std::vector<std::string> words;
  for (qsizetype i = 1; i < list.size(); ++i) words.push_back(list[i].toStdString());
  return words;
}

// Refuses the command line: the problem and the usage on standard error.
int refuse(const ham::DesktopOptions& options) {
  std::fprintf(stderr, "morv100gDemo: %s\n%s", options.problem.c_str(), ham::desktopUsageText().c_str());
  return ham::kScriptLineStatus;
}

// The lines of the script options name into script; true when options name
// none. A script that cannot be read is said on standard error.
bool readScript(const ham::DesktopOptions& options, std::vector<std::string>& script) {
  if (options.action != ham::DesktopOptions::Action::Script) return true;
  if (ham::qt::readScriptLines(options.scriptPath, script)) return true;
  std::fprintf(stderr, "morv100gDemo: cannot open script \"%s\"\n", options.scriptPath.c_str());
  return false;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 2 && std::string_view(argv[1]) == ham::kSweepWorkerOption) return ham::runSweepWorker();
  // Read before Qt starts, so that --help, --version and a wrong option need
  // no display. Qt's own options (one dash, such as -platform) are Qt's to
  // take out first; a command line with them is read once Qt has.
  const std::vector<std::string> raw(argv + 1, argv + argc);
  ham::DesktopOptions options = ham::readDesktopOptions(raw);
  if (options.action == ham::DesktopOptions::Action::Version) {
    std::fputs("morv100gDemo " HAM_VERSION "\n", stdout);
    return 0;
  }
  if (options.action == ham::DesktopOptions::Action::Help) {
    std::fputs(ham::desktopUsageText().c_str(), stdout);
    return 0;
  }
  const bool qtOptions = std::any_of(raw.begin(), raw.end(), [](const std::string& word) {
    return word.starts_with('-') && !word.starts_with("--");
  });
  if (options.action == ham::DesktopOptions::Action::Refused && !qtOptions) return refuse(options);
  std::vector<std::string> script;
  if (!qtOptions && !readScript(options, script)) return ham::kScriptLineStatus;
  QApplication application(argc, argv);
  if (qtOptions) {
    options = ham::readDesktopOptions(argumentsOf(QApplication::arguments()));
    if (options.action == ham::DesktopOptions::Action::Version || options.action == ham::DesktopOptions::Action::Help) {
      options.action = ham::DesktopOptions::Action::Refused;
      options.problem = "--help and --version stand alone";
    }
    if (options.action == ham::DesktopOptions::Action::Refused) return refuse(options);
    if (!readScript(options, script)) return ham::kScriptLineStatus;
  }
  const bool scripted = options.action == ham::DesktopOptions::Action::Script;
  const std::unique_ptr<ham::ProcessList> processes = ham::makeSystemProcessList();
  const ham::qt::DesktopWindow desktop = ham::qt::assembleDesktopWindow(
      *processes, scripted ? ham::qt::scriptAutosavePath() : ham::qt::defaultAutosavePath());
  // A played script shows the window as built, and leaves the user's layout
  // as it was.
  const std::unique_ptr<QSettings> settings = ham::qt::programSettings();
  if (scripted) {
    ham::qt::playScript(*desktop.window, std::move(script), options.paceMs);
    QApplication::exec();
    ham::endProcess(0);
  }
  ham::qt::restoreLayout(*desktop.window, *settings);
  ham::qt::installProcessEnd([&desktop, &settings] { ham::qt::saveLayout(*desktop.window, *settings); });
  desktop.window->show();
  ham::qt::offerSetupFile(*desktop.window);
  if (!options.pairsFile.empty()) {
    desktop.pairs->loadPairsFile(QString::fromStdString(options.pairsFile));
  } else {
    desktop.pairs->offerRestore();
  }
  QApplication::exec();
  ham::endProcess(0);
}
