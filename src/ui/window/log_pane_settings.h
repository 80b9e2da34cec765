// Where this program's log goes and how much of it the log pane's temporary
// file may keep: the desktop program's pane keeps at most a set size of text
// (Edit > Preferences, the runner's "logbound"); the runner writes its log
// to standard output.
#pragma once

#include <cstdint>

namespace ham {

inline constexpr std::uint64_t kDefaultLogPaneBound = std::uint64_t{2} << 30;  // 2 GiB
inline constexpr std::uint64_t kSmallestLogPaneBound = std::uint64_t{1} << 20;  // 1 MiB

struct LogPaneSettings {
  bool pane = false;  // the log goes to a pane with a temporary file
  std::uint64_t bound = kDefaultLogPaneBound;
};

// This program's settings; the desktop program sets `pane` at its start.
LogPaneSettings& logPaneSettings();

}  // namespace ham
