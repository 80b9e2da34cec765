/*
 * Parses and runs the script's analysis commands. runAnalysisCommand first turns the words into a
 * request; words that do not fit give a usage text and stop there, before any work is done. The
 * analysis itself then runs inside runAnalysis, and its result is printed as CSV or, for a sweep,
 * written to a file. A failure at that stage does not make the command return false: it is kept in
 * a file-wide status that analysisExitStatus hands out.
 */
#include "app/runner/analysis_commands.h"

#include <charconv>
#include <optional>

#include "engine/analysis/capacity.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/files/setup.h"
#include "ui/analysis/trained_matrix.h"
#include "ui/analysis/csv_table.h"
#include "ui/window/command_boundary.h"
#include "ui/files/whole_file.h"
#include "ui/analysis/sweep.h"
#include "ui/processes/workers.h"

namespace ham {
namespace {

// Set by runAnalysis and not reset afterwards, so one failed analysis still counts when later ones
// succeed.
int exitStatus = 0;

// The word as a number of type T; nullopt when it is not one, whole.
template <typename T>
std::optional<T> number(std::string_view word) {
  T value{};
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  // Both checks are needed: "12x" parses as 12 without an error but stops at the x, so end is not
  // the end of the word. A value too large for T comes back as an error.
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

void printTable(StdoutLog& out, const CsvTable& table) {
  out.appendLine(csvLine(table.header));
  for (const std::vector<std::string>& row : table.rows) out.appendLine(csvLine(row));
}

// Recall A from B, and the A boxes it leaves as "recallb A=xxxxxxxx" (the
// digits of elements 1..8, the order of the A boxes on the window).
void printRecalledA(RunnerScreen& screen) {
  const PatternRow a = recallAFromB(screen.screen());
  std::string digits;
  // Elements count from 1, so a[0] is not read; a value of 0 or below prints as '0'.
  for (std::size_t i = 1; i <= 8; ++i) digits += a[i] > 0 ? '1' : '0';
  screen.out.appendLine("recallb A=" + digits);
}

// The usage of each command, for the problem of a line that does not fit it.
std::string usage(std::string_view command) {
  if (command == "noise" || command == "noiseb") return std::string(command) + " K [SAMPLES SEED]";
  if (command == "capacity") return "capacity MAXP STEP DENSITY SEED";
  if (command == "sweep") return "sweep GRID.csv OUT.csv [-j N]";
  return std::string(command);
}

// noise/noiseb K [SAMPLES SEED]; nullopt when the words do not fit.
std::optional<NoiseRequest> noiseRequest(const std::vector<std::string_view>& words) {
  // SAMPLES and SEED come together or not at all: "noise 3" has 2 words and keeps the request's
  // own defaults, "noise 3 100 7" has 4, and "noise 3 100" is refused.
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  NoiseRequest request;
  request.direction = words[0] == "noise" ? RecallDirection::AToB : RecallDirection::BToA;
  const auto k = number<std::int32_t>(words[1]);
  if (!k || *k < 0) return std::nullopt;
  request.maxFlips = *k;
  if (words.size() == 4) {
    const auto samples = number<std::int64_t>(words[2]);
    const auto seed = number<std::uint64_t>(words[3]);
    if (!samples || *samples < 1 || !seed) return std::nullopt;
    request.samples = *samples;
    request.seed = *seed;
  }
  return request;
}

std::optional<CapacityRequest> capacityRequest(const std::vector<std::string_view>& words) {
  if (words.size() != 5) return std::nullopt;
  const auto maxPairs = number<std::int32_t>(words[1]);
  const auto step = number<std::int32_t>(words[2]);
  const auto density = number<double>(words[3]);
  const auto seed = number<std::uint64_t>(words[4]);
  // The step must be at least 1 and no larger than the maximum. The density test is written as a
  // negated range because from_chars accepts "nan", for which both comparisons are false, so it is
  // refused too.
  if (!maxPairs || !step || *step < 1 || *maxPairs < *step || !density || !(*density >= 0.0 && *density <= 1.0) ||
      !seed) {
    return std::nullopt;
  }
  return CapacityRequest{*maxPairs, *step, *density, *seed};
}

struct SweepRequest {
  std::string grid;
  std::string out;
  // Stays at the default unless the line has a -j; with several, the last one counts.
  int workers = defaultWorkerCount();
};

// sweep GRID OUT with "-j N" anywhere after the command.
std::optional<SweepRequest> sweepRequest(const std::vector<std::string_view>& words) {
  SweepRequest request;
  std::vector<std::string_view> paths;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] != "-j") {
      paths.push_back(words[i]);
      continue;
    }
    // The ++i consumes the number so that the loop does not take it for a path. A -j at the end of
    // the line has no number and makes the request nullopt.
    const auto workers = i + 1 < words.size() ? number<int>(words[++i]) : std::nullopt;
    if (!workers || *workers < 1) return std::nullopt;
    request.workers = *workers;
  }
  if (paths.size() != 2) return std::nullopt;
  request.grid = paths[0];
  request.out = paths[1];
  return request;
}

// Reads the grid file, runs the sweep and writes the table. It reports by throwing, so it has to
// be called inside runAnalysis.
void runSweepFile(const SweepRequest& request) {
  const SweepInput input = readSweepInput(request.grid);
  const CsvTable table = sweepCsv(input.grid, runSweep(input.setup, input.grid, input.pairs, request.workers, nullptr));
  const std::string failure = writeFileAtomically(request.out, csvText(table));
  // The writer returns its failure as text; throwing it sends it through the same boundary as an
  // error from the sweep itself.
  if (!failure.empty()) throw CommandError(failure);
}

// Runs the analysis inside the window's error boundary.
template <typename Analysis>
void runAnalysis(RunnerScreen& screen, Analysis&& analysis) {
  if (!runCommand(screen.screen(), analysis)) exitStatus = kAnalysisFailureStatus;
}

}  // namespace

bool isAnalysisCommand(std::string_view command) {
  // Keep this list in step with runAnalysisCommand, which treats a command it does not test for as
  // a sweep.
  for (const char* known : {"recallb", "settle", "noise", "noiseb", "capacity", "sweep"}) {
    if (command == known) return true;
  }
  return false;
}

// Needs at least one word, and a command that isAnalysisCommand accepts. Returns true even when
// the analysis fails, so that the script goes on.
bool runAnalysisCommand(const std::vector<std::string_view>& words, RunnerScreen& screen, std::string& problem) {
  const std::string_view command = words[0];
  const auto misfit = [&] {
    problem = "usage: " + usage(command);
    return false;
  };
  if (command == "recallb") {
    if (words.size() != 1) return misfit();
    runAnalysis(screen, [&] { printRecalledA(screen); });
    return true;
  }
  if (command == "settle") {
    if (words.size() != 1) return misfit();
    runAnalysis(screen, [&] { printTable(screen.out, settleCsv(settleFromA(screen.screen()))); });
    return true;
  }
  if (command == "noise" || command == "noiseb") {
    const std::optional<NoiseRequest> request = noiseRequest(words);
    if (!request) return misfit();
    // trainedPairs is called inside the lambda so that an error it raises is met by the boundary
    // too, not only one from the noise table.
    runAnalysis(screen, [&] { printTable(screen.out, noiseCsv(noiseTable(trainedPairs(), *request, nullptr))); });
    return true;
  }
  if (command == "capacity") {
    const std::optional<CapacityRequest> request = capacityRequest(words);
    if (!request) return misfit();
    runAnalysis(screen, [&] {
      // The setup file is read again for each capacity command, so a change to it between two
      // script lines takes effect.
      printTable(screen.out, capacityCsv(capacityTable(readRunSetup(kSetupFileName), *request, nullptr)));
    });
    return true;
  }
  const std::optional<SweepRequest> request = sweepRequest(words);
  if (!request) return misfit();
  runAnalysis(screen, [&] { runSweepFile(*request); });
  return true;
}

int analysisExitStatus() { return exitStatus; }

}  // namespace ham
