// morv100gRun [SCRIPT]: drives the window model without a display, in the
// current folder, from the script's lines (standard input without SCRIPT).
// morv100gRun --version prints the program's name and version, --help the
// usage with every command; another word starting with "--" is an error.
// The hidden option --sweep-worker makes it one of a sweep's workers.
#include <fstream>
#include <iostream>
#include <string>
#include <string_view>

#include "app/runner/program_path.h"
#include "app/runner/standard_streams.h"
#include "app/runner/stdio_screen.h"
#include "output/stop.h"
#include "ui/analysis/sweep.h"
#include "ui/script/exit_status.h"
#include "ui/script/script.h"
#include "ui/script/usage.h"
#include "ui/window/model.h"

int main(int argc, char** argv) {
  using namespace ham;
  if (argc == 2 && std::string_view(argv[1]) == kSweepWorkerOption) return runSweepWorker();
  useBinaryStandardStreams();
  if (argc == 2 && std::string_view(argv[1]) == "--version") {
    std::cout << "morv100gRun " HAM_VERSION "\n";
    return 0;
  }
  if (argc == 2 && std::string_view(argv[1]) == "--help") {
    std::cout << runnerUsageText();
    return 0;
  }
  if (argc > 2 || (argc == 2 && std::string_view(argv[1]).starts_with("--"))) {
    if (argc == 2) std::cerr << "morv100gRun: unknown option \"" << argv[1] << "\"\n";
    std::cerr << runnerUsageText();
    return kScriptLineStatus;
  }
  std::ifstream scriptFile;
  if (argc == 2) {
    scriptFile.open(argv[1], std::ios::binary);
    if (!scriptFile) {
      std::cerr << "morv100gRun: cannot open script \"" << argv[1] << "\"\n";
      return kScriptLineStatus;
    }
  }
  std::istream& script = argc == 2 ? scriptFile : std::cin;

  RunnerScreen screen(runningProgramPath(argv[0]));
  setProcessEndHook([](int code) { throw ProcessEnded{code}; });
  ExitStatus status;
  int endCode = 0;
  try {
    TForm2 form(screen.screen());
    form.FormCreate();
    RunnerWindow window(screen, form);
    Runner runner{window, status};
    endCode = runScript(script, runner);
  } catch (const ProcessEnded& end) {
    endCode = end.exitCode;
  }
  screen.out.flush();
  return status.exitCode(endCode);
}
