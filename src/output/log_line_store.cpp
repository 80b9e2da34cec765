#include "output/log_line_store.h"

namespace ham {

void LogLineStore::appendLine(std::string_view line) {
  text_.append(line);
  ends_.push_back(text_.size());
}

std::string_view LogLineStore::line(std::size_t i) const {
  const std::uint64_t begin = i == 0 ? 0 : ends_[i - 1];
  return std::string_view(text_).substr(begin, ends_[i] - begin);
}

std::string LogLineStore::joined() const {
  std::string all;
  all.reserve(text_.size() + ends_.size());
  for (std::size_t i = 0; i < size(); ++i) {
    all.append(line(i));
    all.push_back('\n');
  }
  return all;
}

std::size_t LogLineStore::memoryBytes() const {
  return sizeof(*this) + text_.capacity() + ends_.capacity() * sizeof(std::uint64_t);
}

}  // namespace ham
