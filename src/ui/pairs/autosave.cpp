#include "ui/pairs/autosave.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "ui/pairs/pattern_set_file.h"

namespace ham {

std::string autosaveFileName(std::string_view workingFolder) {
  // 64-bit FNV-1a: the same name for a folder on every run and system.
  std::uint64_t hash = 14695981039346656037ull;
  for (const char ch : workingFolder) {
    hash ^= static_cast<unsigned char>(ch);
    hash *= 1099511628211ull;
  }
  char digits[17];
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
  return std::string("pairs-autosave-") + digits + ".pairs";
}

std::string autosavePatterns(const std::string& path) {
  const std::filesystem::path folder = std::filesystem::path(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return path + ": cannot write (" + error.message() + ")";
  return writePatternSetFile(path, activePatternSet());
}

std::string readAutosave(const std::string& path, PatternSet& set) {
  std::error_code error;
  if (!std::filesystem::exists(path, error) && !error) {
    set = PatternSet{};
    return "";
  }
  return readPatternSetFile(path, set);
}

}  // namespace ham
