/*
 * Turns failures into the text a user reads: an I/O code becomes a message, the message becomes
 * the exception's what() and status, and the report text gets its closing full stop.
 */
#include "output/errors.h"

#include <cctype>
#include <utility>

namespace ham {

CommandError::CommandError(const std::string& message)
    : std::runtime_error(message), status_(Status::failure(message)) {}

// The base is initialised before status_, so the message is copied out before the move empties
// status.
CommandError::CommandError(Status status) : std::runtime_error(status.message()), status_(std::move(status)) {}

IoError::IoError(int code) : CommandError(ioErrorMessage(code)), code_(code) {}

std::string ioErrorMessage(int code) {
  switch (code) {
    case 2: return "File not found";
    case 3: return "Invalid filename";
    case 4: return "Too many open files";
    case 5: return "File access denied";
    case 100: return "Read beyond end of file";
    case 101: return "Disk full";
    case 106: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(code);
  }
}

std::string errorReportText(const std::string& message) {
  // A message ending in '.', '!' or ')' stays as it is, since none sorts after '.'.
  if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') return message + ".";
  return message;
}

std::string applicationTitle(const std::string& programPath) {
  const auto slash = programPath.find_last_of("/\\");
  std::string name = slash == std::string::npos ? programPath : programPath.substr(slash + 1);
  const auto dot = name.find_last_of('.');
  // Only the last extension goes: "a.b.exe" gives "A.b"; ".exe" leaves an empty name, hence the
  // check below.
  if (dot != std::string::npos) name.erase(dot);
  if (!name.empty()) name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
  for (std::size_t i = 1; i < name.size(); ++i) {
    name[i] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[i])));
  }
  return name;
}

}  // namespace ham
