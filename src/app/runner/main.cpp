// morv100gRun [SCRIPT]: drives the window model without a display, in the
// current folder, from the script's lines (standard input without SCRIPT).
#include <fstream>
#include <iostream>
#include <string>

#include "app/runner/analysis_commands.h"
#include "app/runner/pairs_commands.h"
#include "app/runner/program_path.h"
#include "app/runner/screen.h"
#include "app/runner/script.h"
#include "output/stop.h"
#include "output/text_file.h"
#include "ui/window/model.h"

int main(int argc, char** argv) {
  using namespace ham;
  if (argc > 2) {
    std::cerr << "usage: morv100gRun [SCRIPT]\n";
    return 2;
  }
  std::ifstream scriptFile;
  if (argc == 2) {
    scriptFile.open(argv[1], std::ios::binary);
    if (!scriptFile) {
      std::cerr << "morv100gRun: cannot open script \"" << argv[1] << "\"\n";
      return 2;
    }
  }
  std::istream& script = argc == 2 ? scriptFile : std::cin;

  RunnerScreen screen(runningProgramPath(argv[0]));
  setProcessEndHook([](int code) { throw ProcessEnded{code}; });
  int exitCode = 0;
  try {
    TForm2 form(screen.screen());
    form.FormCreate();
    exitCode = runScript(script, screen, form);
  } catch (const ProcessEnded& end) {
    exitCode = end.exitCode;
  }
  if (exitCode == 0) exitCode = pairsExitStatus();
  if (exitCode == 0) exitCode = analysisExitStatus();
  screen.out.flush();
  return exitCode;
}
