/*
 * Holds the setup file's values as text from reading to writing, so that a faulty value can be
 * shown and reported as it was typed. Reading fills the form and then checks it; the check tests
 * each value alone first and then the rules that join values or need a file on disk. Conversion to
 * the engine's types comes last and relies on a form without problems. Writing does no check of
 * its own, so callers have to run checkSetupForm before it.
 */
#include "ui/setup/form.h"

#include <algorithm>
#include <filesystem>
#include <limits>
#include <utility>

#include "engine/files/number_reader.h"
#include "engine/files/setup.h"
#include "engine/files/setup_text.h"
#include "output/formats.h"
#include "output/text_file.h"
#include "ui/files/whole_file.h"

namespace ham {
namespace {

constexpr std::int32_t kLargest = std::numeric_limits<std::int32_t>::max();

// The order must match SetupValueIndex, because kFields[k] describes form.values[k]. The bounds
// count for Integer fields alone; the 0, 0 of a Real is not compared with anything.
constexpr std::array<SetupField, kSetupValueCount> kFields = {{
    {"Run mode", SetupValueType::Integer, 1, 4, "1 to 4",
     "1 RWM trains on from the W section; 2, 3 and 4 learn first and log more and more"},
    {"MAX Presentations", SetupValueType::Integer, 0, kLargest, "0 or more",
     "The most passes over all pairs; a run ends sooner once a pass recalls every pair"},
    {"A Len", SetupValueType::Integer, 1, kMaxSetupLength, "1 to 128",
     "Elements of an A pattern; the window's pairs have 9 (eight boxes and the parity)"},
    {"B Len", SetupValueType::Integer, 1, kMaxSetupLength, "1 to 128",
     "Elements of a B pattern; A Len x B Len is at most 2700"},
    {"Simulation", SetupValueType::Integer, 0, 1, "0 or 1",
     "1 requires a file NUTEST.DAT in the working folder; nothing else uses it"},
    {"BETA", SetupValueType::Real, 0, 0, "any number", "Factor of the correction added to the matrix after a wrong recall"},
    {"LIMIT", SetupValueType::Real, 0, 0, "any number", "A recalled element counts as 1 from this share of UNITY on"},
    {"OPTION", SetupValueType::Integer, 1, 2, "1 or 2", "Transfer function: 1 thresholds the recall, 2 transfers it first"},
    {"UNITY", SetupValueType::Integer, 1, kMaxUnity, "1 to 1000",
     "The integer that stands for a 1 in every pattern (0 would divide by zero)"},
}};

// The cast matters where char is signed: bytes above 127 would otherwise be negative and count as
// blanks.
bool isBlank(char ch) { return static_cast<unsigned char>(ch) <= 32; }

// What is wrong with one value on its own, or "".
std::string valueProblem(const SetupField& field, const std::string& text) {
  if (text.empty()) return "the value is missing";
  for (const char ch : text) {
    if (isBlank(ch)) return quotedText(text) + " is not one value";
  }
  if (field.type == SetupValueType::Real) {
    double value = 0.0;
    // The length is tested apart from the parse, so a number that would parse is still refused
    // when its text is longer than the token limit.
    if (std::ssize(text) > kRealTokenLimit || !parseReal(text, value)) return quotedText(text) + " is not a number";
    return "";
  }
  std::int32_t value = 0;
  if (std::ssize(text) > kIntegerTokenLimit || !parseInteger(text, value)) {
    return quotedText(text) + " is not a whole number";
  }
  if (value < field.min || value > field.max) return text + " is not allowed (" + std::string(field.allowed) + ")";
  return "";
}

// The result of the parse is dropped, so text must already have passed valueProblem for an Integer
// field.
std::int32_t integerValue(const std::string& text) {
  std::int32_t value = 0;
  parseInteger(text, value);
  return value;
}

}  // namespace

const std::array<SetupField, kSetupValueCount>& setupFields() { return kFields; }

SetupForm defaultSetupForm() { return {{"2", "100", "9", "9", "0", "0.5", "0.5", "1", "10"}, ""}; }

std::vector<SetupProblem> checkSetupForm(const SetupForm& form, const std::string& folder) {
  std::vector<SetupProblem> problems;
  std::array<bool, kSetupValueCount> valid{};
  for (int k = 0; k < kSetupValueCount; ++k) {
    std::string problem = valueProblem(kFields[k], form.values[k]);
    valid[k] = problem.empty();
    if (!valid[k]) problems.push_back({k, std::move(problem)});
  }
  // The product is formed only from two valid lengths, each at most 128, so it cannot overflow:
  // the largest is 16384. Lengths of 60 and 50 pass on their own but give 3000 cells, which is
  // above 2700 and is reported under B Len.
  if (valid[kALenField] && valid[kBLenField]) {
    const std::int32_t cells = integerValue(form.values[kALenField]) * integerValue(form.values[kBLenField]);
    if (cells > kMaxSetupCells) {
      problems.push_back({kBLenField, "A Len x B Len is " + std::to_string(cells) + ", above " +
                                          std::to_string(kMaxSetupCells)});
    }
  }
  // With an empty folder the joined path is the bare file name, which is looked up in the working
  // folder.
  if (valid[kSimulationField] && integerValue(form.values[kSimulationField]) == 1 &&
      !fileExists((std::filesystem::path(folder) / kSimulationFileName).string())) {
    problems.push_back({kSimulationField, std::string("1 needs the file ") + kSimulationFileName +
                                              " in the working folder, and there is none"});
  }
  // The two checks above append after the single-value problems, so a B Len problem may stand
  // behind one of BETA until this sort restores the field order.
  std::stable_sort(problems.begin(), problems.end(),
                   [](const SetupProblem& x, const SetupProblem& y) { return x.field < y.field; });
  return problems;
}

std::vector<Status> readSetupForm(const std::string& path, SetupForm& form) {
  std::string bytes;
  if (Status read = readWholeFile(path, bytes); !read.ok()) return {std::move(read)};
  const SetupText text = parseSetupText(bytes);
  // Only the values found are copied, so the others keep the texts the caller put in form. The
  // rest is replaced in any case.
  std::copy_n(text.values.begin(), text.count, form.values.begin());
  form.rest = text.rest;

  std::vector<Status> problems;
  if (text.count < kSetupValueCount) {
    problems.push_back(Status::failure(path + ": the file ends after " + std::to_string(text.count) + " of the " +
                                       std::to_string(kSetupValueCount) + " values"));
  }
  const std::string folder = std::filesystem::path(path).parent_path().string();
  for (const SetupProblem& problem : checkSetupForm(form, folder)) {
    // A value the file lacks has no line to name and is covered by the message about the file's
    // end, even if the caller's text for it is faulty.
    if (problem.field >= text.count) continue;
    problems.push_back(Status::failure(path + ":" + std::to_string(text.lines[problem.field]) + ": " +
                                       std::string(kFields[problem.field].name) + ": " + problem.text));
  }
  return problems;
}

SetupValues setupFormValues(const SetupForm& form) {
  SetupValues values;
  // Each value is converted to the type of its member in SetupValues, and field picks the matching
  // text of the form. Conversion results are not looked at here.
  forEachSetupValue(values, [&form](int field, auto& value) {
    convertSetupToken(form.values[field], value);
  });
  return values;
}

std::string setupText(const SetupForm& form) {
  std::string text;
  // Each value gets its own line whatever the layout of the file read, while rest follows without
  // an added line end.
  for (const std::string& value : form.values) text += value + "\r\n";
  return text + form.rest;
}

Status writeSetupForm(const std::string& path, const SetupForm& form) {
  return writeFileAtomically(path, setupText(form));
}

}  // namespace ham
