// Errors that abandon a command. They travel as exceptions up to the command
// boundary of the window model, which shows them in the error report.
#pragma once

#include <stdexcept>
#include <string>

#include "output/status.h"

namespace ham {

// Base of every error that abandons the current command and is shown to the
// user; what() is the message without the closing full stop. It carries the
// failure as a Status, so a command throws the status of what failed in it.
class CommandError : public std::runtime_error {
 public:
  // The failure with message, without a system error code or a path.
  explicit CommandError(const std::string& message);

  // The failure status (not ok()); what() is its message.
  explicit CommandError(Status status);

  // The failure: its message (what()), system error code and path.
  const Status& status() const { return status_; }

 private:
  Status status_;
};

// A failed text-file operation or number read, with its I/O error code.
class IoError : public CommandError {
 public:
  explicit IoError(int code);
  int code() const { return code_; }

 private:
  int code_;
};

// A floating-point fault of the engine's arithmetic.
class FloatError : public CommandError {
 public:
  using CommandError::CommandError;
};

// The message shown for an I/O error code: "File not found" for 2, ...,
// "I/O error N" for every code without a text of its own.
std::string ioErrorMessage(int code);

// The error report's text: the message with a full stop added when it is not
// empty and its last character sorts after '.'.
std::string errorReportText(const std::string& message);

// The application title: the program file's name without folder and
// extension, its first letter in upper case and the rest in lower case
// ("/x/morv100gDemo" gives "Morv100gdemo").
std::string applicationTitle(const std::string& programPath);

}  // namespace ham
