/*
 * Builds the failed Status values; the shorter forms end in the one that fills the fields.
 */
#include "output/status.h"

#include <utility>

namespace ham {

Status Status::failure(std::string message) { return failure(std::move(message), 0, std::string()); }

Status Status::failure(std::string message, int code, std::string path) {
  Status status;
  status.failed_ = true;
  status.message_ = std::move(message);
  status.code_ = code;
  status.path_ = std::move(path);
  return status;
}

Status Status::failure(std::string message, std::error_code error, std::string path) {
  const std::error_condition condition = error.default_error_condition();
  // A condition outside the generic category is no errno and becomes 0; on Windows
  // ERROR_PATH_NOT_FOUND, 3, becomes ENOENT, 2.
  const int code = condition.category() == std::generic_category() ? condition.value() : 0;
  return failure(std::move(message), code, std::move(path));
}

}  // namespace ham
