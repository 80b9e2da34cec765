// The frame each fuzz target runs its inputs in: a private temp folder for
// the files the readers take, a fresh engine for every input, and the
// outcomes sorted. The program's own errors (CommandError and its kinds) and
// its orderly end (ProcessEnded, thrown by the process-end hook the frame
// installs) are expected outcomes. Anything else is a finding that libFuzzer
// reports: a crash, a sanitizer report, an exception of another type (it
// escapes the target and aborts), or an exit of the process.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "output/errors.h"
#include "output/stop.h"

namespace ham::fuzz {

// The bytes libFuzzer hands the target, as text.
inline std::string_view inputBytes(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// The full path of the file name in this process's private temp folder,
// with any file of that name removed: files are created anew for every
// input, since a file system may write a truncated and rewritten file
// through to the disk at once. The folder is made at the first call and
// removed when the process exits; aborts when it cannot be made.
std::string freshPath(const std::string& name);

// Writes bytes to freshPath(name) and returns that path. Aborts when the
// write fails, since no input could then be read.
std::string writeInput(const std::string& name, std::string_view bytes);

// Brings the program to its start-up state with the results file created
// afresh in the private folder and the log pane bound to a pane that reads
// every line it gets.
void startInput();

// Closes the results file and the engine's files and clears the engine.
void endInput();

// Runs body on a fresh engine; returns when body ends normally, with one of
// the program's errors, or through the program's end.
template <typename Body>
void runOnFreshEngine(Body&& body) {
  startInput();
  try {
    body();
  } catch (const CommandError&) {
  } catch (const ProcessEnded&) {
  }
  endInput();
}

// Aborts with the message when a property the target checks does not hold;
// libFuzzer keeps the input that did it.
void require(bool holds, const char* message);

}  // namespace ham::fuzz
