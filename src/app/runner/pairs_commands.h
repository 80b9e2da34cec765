// The runner's pattern-set commands: "savepairs PATH", "loadpairs PATH" and
// "pairs".
#pragma once

#include <string>
#include <string_view>

#include "app/runner/screen.h"

namespace ham {

// The exit status of a runner whose savepairs or loadpairs failed.
inline constexpr int kPairsFileFailureStatus = 4;

// True when command is one of the three.
bool isPairsCommand(std::string_view command);

// Runs command with argument, the rest of its script line: savepairs writes
// the active set to the file, loadpairs makes the file's set the active one
// (as installPatternSet), pairs prints the active set to stdout: the line
// "pairs A-HEADER B-HEADER rows N", then "K APATTERN BPATTERN" for each pair
// k, as the pattern-set file writes them. Returns false with the reason in
// problem for a line that cannot run (no path, text after "pairs"). A file
// that cannot be written or read gives its message on stderr, leaves the
// pairs as they were and makes the runner's exit status 4; the script goes
// on.
bool runPairsCommand(std::string_view command, std::string_view argument, RunnerScreen& screen,
                     std::string& problem);

// kPairsFileFailureStatus after a failed savepairs or loadpairs, else 0.
int pairsExitStatus();

}  // namespace ham
