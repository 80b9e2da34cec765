/*
 * Saves the active set under a name derived from the working folder and reads it back, passing
 * file failures on as a Status.
 */
#include "ui/pairs/autosave.h"

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "output/system_path.h"
#include "ui/files/text_lines.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"

namespace ham {

std::string autosaveFileName(std::string_view workingFolder) {
  char digits[17];
  // Zero padding keeps the hash at 16 digits; the buffer's 17th char holds the terminating null.
  std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(textHash(workingFolder)));
  return std::string("pairs-autosave-") + digits + ".pairs";
}

Status autosavePatterns(const std::string& path) {
  const std::filesystem::path folder = systemPath(path).parent_path();
  std::error_code error;
  if (!folder.empty()) std::filesystem::create_directories(folder, error);
  if (error) return fileFailure(path, "write", error);
  return writePatternSetFile(path, activePatternSet());
}

Status readAutosave(const std::string& path, PatternSet& set) {
  std::error_code error;
  // Only a certain absence counts as empty. If the check itself fails, readPatternSetFile runs and
  // reports the problem.
  if (!std::filesystem::exists(systemPath(path), error) && !error) {
    set = PatternSet{};
    return {};
  }
  return readPatternSetFile(path, set);
}

}  // namespace ham
