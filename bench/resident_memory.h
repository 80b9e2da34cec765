// The resident memory of the benchmark process, as the system counts it.
#pragma once

#include <fstream>
#include <string>

namespace bench {

// Field ("VmRSS" now, "VmHWM" at its peak) of /proc/self/status in MiB;
// -1 where the system has no such file.
inline double residentMiB(const std::string& field) {
  std::ifstream status("/proc/self/status");
  for (std::string line; std::getline(status, line);) {
    if (line.compare(0, field.size() + 1, field + ":") == 0) return std::stod(line.substr(field.size() + 1)) / 1024;
  }
  return -1;
}

}  // namespace bench
