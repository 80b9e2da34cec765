// Starting the headless runner from the tests.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

namespace ham::test {

// The path in single quotes for the shell.
inline std::string shellQuoted(const std::filesystem::path& path) {
  std::string text = "'";
  for (char ch : path.string()) text += ch == '\'' ? std::string("'\\''") : std::string(1, ch);
  return text + "'";
}

// The runner under a file name of its own in folder (tag and this process's
// id after a dot), so that tests running side by side are not copies of one
// program to its guard. The extension keeps the application title
// "Morv100grun".
inline std::filesystem::path privateRunner(const std::filesystem::path& runnerPath,
                                           const std::filesystem::path& folder, const std::string& tag) {
  const std::filesystem::path runner = folder / ("morv100gRun." + tag + std::to_string(getpid()));
  std::error_code linkError;
  std::filesystem::create_hard_link(runnerPath, runner, linkError);
  if (linkError) std::filesystem::copy_file(runnerPath, runner);
  return runner;
}

}  // namespace ham::test
