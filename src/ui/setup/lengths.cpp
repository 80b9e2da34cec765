#include "ui/setup/lengths.h"

#include "engine/files/number_reader.h"
#include "output/errors.h"
#include "ui/setup/form.h"

namespace ham {
namespace {

constexpr int kALenField = 2;
constexpr int kBLenField = 3;

}  // namespace

std::string setupLengthMismatch(const PatternSet& set, const std::string& path) {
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

}  // namespace ham
