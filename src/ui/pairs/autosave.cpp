#include "ui/pairs/autosave.h"

#include <filesystem>
#include <system_error>

#include "ui/pairs/pattern_set_file.h"

namespace ham {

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
