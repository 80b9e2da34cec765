/*
 * Compares and aligns the A and B lengths of a pattern set with those in the setup file. One path
 * only reports a mismatch, as text or as a thrown CommandError; the other rewrites the file's two
 * lengths. That rewrite happens only if the file has no problems both before and after the change,
 * so a faulty file stays as it is.
 */
#include "ui/setup/lengths.h"

#include <filesystem>
#include <utility>
#include <vector>

#include "engine/files/number_reader.h"
#include "engine/state/setup_values.h"
#include "output/errors.h"
#include "ui/setup/form.h"

namespace ham {

std::string setupLengthMismatch(const PatternSet& set, const std::string& path) {
  // The form starts empty, not with the defaults, so a length the file lacks is not mistaken for
  // 9. Lengths that do not parse give no message here, and the read's problems are dropped.
  SetupForm form;
  readSetupForm(path, form);
  std::int32_t aLen = 0;
  std::int32_t bLen = 0;
  if (!parseInteger(form.values[kALenField], aLen) || !parseInteger(form.values[kBLenField], bLen)) return "";
  if (aLen == set.a.length && bLen == set.b.length) return "";
  return "The setup file " + path + " has A Len " + std::to_string(aLen) + " and B Len " + std::to_string(bLen) +
         ", but the pairs have A " + std::to_string(set.a.length) + " and B " + std::to_string(set.b.length) +
         " elements. Set A Len " + std::to_string(set.a.length) + " and B Len " + std::to_string(set.b.length) +
         " (Edit > Setup) and Solve again";
}

void requireSetupLengths(const PatternSet& set, const std::string& path) {
  if (std::string message = setupLengthMismatch(set, path); !message.empty()) throw CommandError(message);
}

Status writeSetupLengths(const PatternSet& set, const std::string& path) {
  SetupForm form = defaultSetupForm();
  std::vector<Status> problems = readSetupForm(path, form);
  if (problems.empty()) {
    form.values[kALenField] = std::to_string(set.a.length);
    form.values[kBLenField] = std::to_string(set.b.length);
    const std::string folder = std::filesystem::path(path).parent_path().string();
    // The new lengths can break a rule the old ones kept: a set of 64 by 64 needs 4096 cells,
    // above 2700, and is refused before anything is written.
    for (const SetupProblem& problem : checkSetupForm(form, folder)) {
      problems.push_back(Status::failure(
          path + ": " + std::string(setupFields()[static_cast<std::size_t>(problem.field)].name) + ": " + problem.text));
    }
  }
  if (problems.empty()) return writeSetupForm(path, form);
  std::string text;
  for (const Status& problem : problems) text += (text.empty() ? "" : "\n") + problem.message();
  return Status::failure(std::move(text));
}

std::string strideWarning(std::int32_t aLen, std::int32_t bLen) {
  // With a stride of 3 and rows of 5 cells, a row's fourth cell falls on the first cell of the
  // next row. Equal lengths do not overlap.
  if (bLen <= aLen) return "";
  return "B Len " + std::to_string(bLen) + " is greater than A Len " + std::to_string(aLen) +
         ": the matrix is addressed with A Len as its row stride, so cells of different rows overlap and "
         "such a set cannot all be learnt.";
}

}  // namespace ham
