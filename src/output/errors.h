// Errors that abandon a command. They travel as exceptions up to the command
// boundary of the window model, which shows them in the error report.
#pragma once

#include <stdexcept>
#include <string>

namespace ham {

// Base of every error that abandons the current command and is shown to the
// user; what() is the message without the closing full stop.
class CommandError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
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
