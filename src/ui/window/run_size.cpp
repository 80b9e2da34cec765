#include "ui/window/run_size.h"

#include <charconv>
#include <cstdint>
#include <filesystem>
#include <system_error>


namespace ham {
namespace {

// Bytes of one recall of one pair at one presentation, measured from the
// runner's output: the log holds the weight matrix (a value of up to seven
// characters a cell) and the step's lines; run modes 1 and 4 add both
// vectors to the log and the results file, mode 3 a longer results line.
std::uint64_t stepBytes(std::uint64_t runMode, std::uint64_t aLen, std::uint64_t bLen) {
  const std::uint64_t vectors = 12 * (aLen + bLen);
  std::uint64_t log = 7 * aLen * bLen + 3 * (aLen + bLen) + 20;
  std::uint64_t results = 40;
  if (runMode == 3) results = 100;
  if (runMode == 1 || runMode == 4) {
    log += vectors + 10;
    results = vectors + 90;
  }
  return log + results;
}

// Room for what a run writes once: the banner, the parameters, the pairs
// and the final matrix.
constexpr std::uint64_t kFixedBytes = 64 << 10;

// The text as a whole number from 1 to the largest the setup allows.
std::optional<std::uint64_t> positive(const std::string& text) {
  std::uint64_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value == 0 || value > INT32_MAX) return std::nullopt;
  return value;
}

std::string gigabytes(std::uint64_t bytes) {
  char text[32];
  const auto result = std::to_chars(text, text + sizeof text, static_cast<double>(bytes) / 1e9,
                                    std::chars_format::fixed, 1);
  return std::string(text, result.ptr) + " GB";
}

}  // namespace

std::optional<std::uint64_t> runBytesEstimate(const SetupForm& form, std::uint64_t pairs) {
  const auto runMode = positive(form.values[0]);
  const auto maxPresentations = positive(form.values[1]);
  const auto aLen = positive(form.values[2]);
  const auto bLen = positive(form.values[3]);
  if (!runMode || !maxPresentations || !aLen || !bLen) return std::nullopt;
  return kFixedBytes + *maxPresentations * pairs * stepBytes(*runMode, *aLen, *bLen);
}

std::optional<std::string> diskSpaceQuestion(const SetupForm& form, std::uint64_t pairs, const std::string& folder) {
  const std::optional<std::uint64_t> estimate = runBytesEstimate(form, pairs);
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder.empty() ? "." : folder, error);
  if (!estimate || error || *estimate <= space.available) return std::nullopt;
  return "This run may write up to " + gigabytes(*estimate) + " of results and log, but only " +
         gigabytes(space.available) + " are free on the working folder's disk. Run anyway?";
}

}  // namespace ham
