// The lines the log benchmarks append: 64 characters each, every one
// differing from the line before it, as a run's log lines do.
#pragma once

#include <cstddef>
#include <string>

namespace bench {

inline constexpr std::size_t kLogLineLength = 64;

// Calls append with lines such lines in turn, each as a std::string.
template <typename Append>
void appendLogLines(std::size_t lines, Append&& append) {
  std::string line(kLogLineLength, ' ');
  for (std::size_t i = 0; i < lines; ++i) {
    line[i % kLogLineLength] = static_cast<char>('0' + i % 10);
    append(line);
  }
}

}  // namespace bench
