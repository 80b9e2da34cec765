#include "fuzz_frame.h"

#include <stdlib.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/state/engine_record.h"
#include "output/log_channel.h"
#include "output/text_file.h"

namespace ham::fuzz {
namespace {

// A log pane that copies every line it gets, so the sanitizers see each
// byte of the text the program hands it.
class ReadingPane : public LogPane {
 public:
  void appendLine(std::string_view line) override { last_.assign(line); }

 private:
  std::string last_;
};

ReadingPane pane;

// The private temp folder once made; kept to the end of the process, when
// removeFolder deletes it with its files.
const std::filesystem::path* madeFolder = nullptr;

void removeFolder() {
  std::error_code ignored;
  std::filesystem::remove_all(*madeFolder, ignored);
}

const std::filesystem::path& privateFolder() {
  if (madeFolder == nullptr) {
    std::string pattern = (std::filesystem::temp_directory_path() / "ham-fuzz-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
      std::perror("ham fuzz: cannot make a private temp folder");
      std::abort();
    }
    madeFolder = new std::filesystem::path(pattern);
    std::atexit(removeFolder);
  }
  return *madeFolder;
}

}  // namespace

std::string freshPath(const std::string& name) {
  const std::filesystem::path path = privateFolder() / name;
  std::filesystem::remove(path);
  return path.string();
}

std::string writeInput(const std::string& name, std::string_view bytes) {
  const std::string path = freshPath(name);
  std::ofstream out(path, std::ios::binary);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  out.close();
  require(static_cast<bool>(out), "cannot write the input file");
  return path;
}

void startInput() {
  resetEngineState();
  clearPendingLine();
  bindLogPane(&pane);
  setProcessEndHook([](int exitCode) { throw ProcessEnded{exitCode}; });
  resultsFile.assign(freshPath(kResultsFileName));
  resultsFile.rewrite();
}

void endInput() {
  resultsFile.assign("");
  resetEngineState();
  clearPendingLine();
}

void require(bool holds, const char* message) {
  if (holds) return;
  std::fprintf(stderr, "ham fuzz: %s\n", message);
  std::abort();
}

}  // namespace ham::fuzz
