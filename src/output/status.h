// The outcome of an operation that can fail. Every function of the program
// that can fail returns one (a command throws it inside CommandError, at the
// command boundary); the caller asks ok() and, on a failure, shows message()
// or hands code() and path() on (the Python module raises its OSError from
// them).
#pragma once

#include <string>
#include <system_error>

namespace ham {

class [[nodiscard]] Status {
 public:
  // Success.
  Status() = default;

  // A failure with message, the sentence shown to the user ("x.pairs:4: the
  // A pattern has 2 elements, not 3"), without a system error code or a path.
  static Status failure(std::string message);

  // A failure of the system on path: message as above, code the system's
  // error number (errno: ENOENT ...), path the file it concerns.
  static Status failure(std::string message, int code, std::string path);

  // A failure of the system on path as the system reported it in error:
  // message as above, code error's errno (0 when error has none, as with
  // codes of a system that are no errno).
  static Status failure(std::string message, std::error_code error, std::string path);

  // True on success.
  bool ok() const { return !failed_; }

  // The failure's sentence for the user; "" on success.
  const std::string& message() const { return message_; }

  // The system's error number (errno) of the failure; 0 on success and when
  // the system did not give one.
  int code() const { return code_; }

  // The path the failure concerns; "" on success and when it concerns none.
  const std::string& path() const { return path_; }

 private:
  bool failed_ = false;
  std::string message_;
  int code_ = 0;
  std::string path_;
};

}  // namespace ham
