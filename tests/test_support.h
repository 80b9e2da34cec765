// Shared helpers of the tests: a scratch working folder, whole-file reads and
// a fixture that gives every test a fresh engine, log pane and stop hook.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

#include "engine/state/engine_record.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/log_line_store.h"
#include "output/stop.h"

namespace ham::test {

// A fresh folder under base (the system's temp folder unless given) that is
// the working folder for the object's lifetime; removed afterwards. Throws
// std::system_error when the folder cannot be made.
class ScratchDir {
 public:
  explicit ScratchDir(const std::filesystem::path& base = std::filesystem::temp_directory_path())
      : previous_(std::filesystem::current_path()) {
    std::mt19937_64 random(std::random_device{}());
    for (;;) {
      char name[32];
      std::snprintf(name, sizeof name, "ham-test-%012llx", static_cast<unsigned long long>(random() >> 16));
      std::error_code error;
      if (std::filesystem::create_directory(base / name, error)) {
        path_ = base / name;
        break;
      }
      if (error) throw std::system_error(error, "cannot make a scratch folder in " + base.string());
    }
    std::filesystem::current_path(path_);
  }
  ~ScratchDir() {
    std::filesystem::current_path(previous_);
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  ScratchDir(const ScratchDir&) = delete;
  ScratchDir& operator=(const ScratchDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path previous_;
  std::filesystem::path path_;
};

inline std::string readFile(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

inline void writeFile(const std::filesystem::path& path, const std::string& content) {
  std::ofstream out(path, std::ios::binary);
  out << content;
}

// Golden text written with "\n" line ends, turned into the CR LF of the files.
inline std::string crlf(const std::string& text) {
  std::string out;
  for (char ch : text) {
    if (ch == '\n') out += '\r';
    out += ch;
  }
  return out;
}

// A pattern file as Solve writes it: each row's values in fields of 8, then
// the terminator.
inline std::string patternFile(const std::vector<std::vector<int>>& rows) {
  std::string text;
  for (const auto& row : rows) {
    for (int v : row) text += intText(v, 8).str();
    text += "\r\n";
  }
  return text + "9999\r\n";
}

// Fresh engine state, a recording log pane, a process end that throws
// ProcessEnded, and a scratch working folder.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override {
    resetEngineState();
    resultsFile.assign("");
    clearPendingLine();
    bindLogPane(&log);
    setProcessEndHook([](int code) { throw ProcessEnded{code}; });
  }
  void TearDown() override {
    bindLogPane(nullptr);
    clearPendingLine();
    setProcessEndHook({});
    resultsFile.assign("");
    resetEngineState();
  }
  // Creates the results file afresh, as the start of a training run does.
  void openResults() {
    resultsFile.assign(kResultsFileName);
    resultsFile.rewrite();
  }
  // The log pane's lines, each followed by "\n".
  std::string logText() const { return log.joined(); }
  // The whole results file as it is on disk now.
  std::string resultsText() const { return readFile(kResultsFileName); }

  ScratchDir scratch;
  LogLineStore log;
};

}  // namespace ham::test
