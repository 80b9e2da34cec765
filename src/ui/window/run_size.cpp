#include "ui/window/run_size.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <system_error>

#include "output/log_line_store.h"

#ifndef _WIN32
#include <sys/stat.h>
#endif

namespace ham {
namespace {

// The widest texts: an integer ("-2147483648"), a real of the log's gain
// field or of the results file's BER field (a sum of bit errors, below
// 10^20, with its decimals).
constexpr long double kInt = 11;
constexpr long double kReal = 24;
constexpr long double kCrLf = 2;

// Text of a vector of n elements: each in up to 11 characters and a blank,
// then one more blank.
long double vectorBytes(long double n) { return n * (kInt + 1) + 1; }

// What a run writes beyond the terms counted below (banners, parameters,
// counts, the last lines) and the log lines among it.
constexpr long double kFixedBytes = 64 << 10;
constexpr long double kFixedLines = 64;

// Each presentation's entries in the run's series: the curve's record (28
// bytes) and the two charts' points (16 bytes each) of the desktop program,
// each with its 4-byte line end in its temporary file.
constexpr long double kSeriesBytesPerPresentation = 32 + 2 * 20;

// Log text and lines of the run, and its results file's bytes.
struct RunText {
  long double logBytes = 0;
  long double logLines = 0;
  long double resultsBytes = 0;
  long double longestLine = 0;  // no line of the log is longer
};

// Everything a run can write, as its steps and its start and end write it.
RunText runText(std::uint64_t runMode, std::uint64_t option, long double steps, long double pairs, long double a,
                long double b) {
  const bool stepLines = runMode == 1 || runMode == 3 || runMode == 4;
  const bool vectors = runMode == 1 || runMode == 4;
  const bool two = option == 2;
  // A matrix's rows in the log: cells of up to 11 characters and two
  // blanks, then " " and a line holding " ", per row.
  const long double logMatrix = a * (b * (kInt + 2) + 4);
  const long double fileMatrix = 25 + a * (b * (kInt + 2) + kCrLf);

  RunText step;
  step.logBytes = (stepLines ? 32 : 0) + (two ? kReal + 2 + 8 + vectorBytes(b) : 0) +
                  (vectors ? 8 + vectorBytes(b) + 7 + vectorBytes(a) + vectorBytes(b) : 0) + 2 + logMatrix + 16 +
                  (runMode == 4 ? 1 : 0) + (runMode != 2 ? 2 : 0);
  step.logLines = 1 + 2 * a + (runMode != 2 ? 1 : 0);
  // PS/TS entries and the bit-error line, the recalled B, the matrix
  // header, the result and the pair, the blank and the line's end.
  step.resultsBytes = (stepLines ? 31 + 7 + kInt + 1 + 7 + kReal + 1 + 8 + 5 + kCrLf : 0) +
                      (vectors ? 7 + vectorBytes(b) + 7 + vectorBytes(a) + vectorBytes(b) : 0) + 25 + kCrLf + 13 +
                      (runMode == 4 ? 1 : 0) + (runMode != 2 ? kCrLf : 0);

  RunText run;
  run.logBytes = kFixedBytes + steps * step.logBytes + logMatrix;
  run.logLines = kFixedLines + steps * step.logLines + 2 * a;
  run.longestLine = std::max(kFixedBytes, step.logBytes);
  // Run mode 1 echoes the setup's W section (a line per ten values at
  // most); the others list the pairs and the matrix of initial learning.
  const long double start = runMode == 1 ? a * (b * (kInt + 3) + kCrLf)
                                         : pairs * (15 + vectorBytes(a) + vectorBytes(b) + kCrLf) + fileMatrix;
  run.resultsBytes = kFixedBytes + steps * step.resultsBytes + start + fileMatrix + 25 + kCrLf;
  return run;
}

std::uint64_t wholeBytes(long double bytes) {
  constexpr auto kMost = static_cast<long double>(std::numeric_limits<std::uint64_t>::max());
  return bytes >= kMost ? std::numeric_limits<std::uint64_t>::max() : static_cast<std::uint64_t>(bytes);
}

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

std::string folderOrHere(const std::string& folder) { return folder.empty() ? "." : folder; }

std::string temporaryFolder() {
  std::error_code error;
  const std::filesystem::path folder = std::filesystem::temp_directory_path(error);
  return error ? std::string() : folder.string();
}

// Whether the two folders lie on one disk (file system); true when either
// cannot be told.
bool onOneDisk(const std::string& first, const std::string& second) {
  if (first.empty() || second.empty()) return true;
#ifdef _WIN32
  std::error_code error;
  const std::filesystem::path one = std::filesystem::absolute(first, error);
  const std::filesystem::path other = std::filesystem::absolute(second, error);
  return error || one.root_name() == other.root_name();
#else
  struct stat one {};
  struct stat other {};
  if (stat(first.c_str(), &one) != 0 || stat(second.c_str(), &other) != 0) return true;
  return one.st_dev == other.st_dev;
#endif
}

// The sentence for a disk short of space, or "" when it has room.
std::string shortOfSpace(std::uint64_t bytes, const std::string& folder, const std::string& whose) {
  std::error_code error;
  const std::filesystem::space_info space = std::filesystem::space(folder, error);
  if (error || bytes <= space.available) return "";
  return "This run may write up to " + gigabytes(bytes) + " of results and log, but only " +
         gigabytes(space.available) + " are free on the " + whose + " disk. ";
}

}  // namespace

std::optional<RunBytes> runBytesEstimate(const SetupForm& form, std::uint64_t pairs, LogDestination log) {
  const auto runMode = positive(form.values[kRunModeField]);
  const auto maxPresentations = positive(form.values[kMaxPresentationsField]);
  const auto aLen = positive(form.values[kALenField]);
  const auto bLen = positive(form.values[kBLenField]);
  if (!runMode || !maxPresentations || !aLen || !bLen) return std::nullopt;
  const auto option = positive(form.values[kOptionField]);
  const auto presentations = static_cast<long double>(*maxPresentations);
  const RunText text = runText(*runMode, option.value_or(1), presentations * static_cast<long double>(pairs),
                               static_cast<long double>(pairs), static_cast<long double>(*aLen),
                               static_cast<long double>(*bLen));
  RunBytes bytes;
  bytes.workingFolder = wholeBytes(text.resultsBytes + (log.pane ? 0 : text.logBytes));
  long double temporary = presentations * kSeriesBytesPerPresentation;
  if (log.pane) {
    // The pane keeps each line's 4-byte end in place of its '\n', and its
    // file at most its bound, two blocks and a line more.
    const long double paneText = text.logBytes + 3 * text.logLines;
    const long double paneBound = static_cast<long double>(log.paneBound) +
                                  2 * static_cast<long double>(LogLineStore::kDefaultBlockBytes) + text.longestLine;
    temporary += std::min(paneText, paneBound);
  }
  bytes.temporaryFolder = wholeBytes(temporary);
  return bytes;
}

std::string estimateLine(const std::optional<RunBytes>& bytes, const std::string& folder) {
  if (!bytes) return "estimate unknown";
  std::string line = "estimate " + std::to_string(bytes->total());
  if (!onOneDisk(folderOrHere(folder), temporaryFolder())) {
    line += " (working folder " + std::to_string(bytes->workingFolder) + ", temporary folder " +
            std::to_string(bytes->temporaryFolder) + ")";
  }
  return line;
}

std::optional<std::string> diskSpaceQuestion(const SetupForm& form, std::uint64_t pairs, LogDestination log,
                                             const std::string& folder) {
  const std::optional<RunBytes> bytes = runBytesEstimate(form, pairs, log);
  if (!bytes) return std::nullopt;
  const std::string working = folderOrHere(folder);
  const std::string temporary = temporaryFolder();
  std::string sentences;
  if (onOneDisk(working, temporary)) {
    sentences = shortOfSpace(bytes->total(), working, "working folder's");
  } else {
    sentences = shortOfSpace(bytes->workingFolder, working, "working folder's") +
                shortOfSpace(bytes->temporaryFolder, temporary, "temporary folder's");
  }
  if (sentences.empty()) return std::nullopt;
  return sentences + "Run anyway?";
}

}  // namespace ham
