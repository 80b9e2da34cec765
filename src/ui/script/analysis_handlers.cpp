/*
 * Turns a script line into an analysis request and runs it. Each handler reads the words first and
 * returns the usage problem before anything runs; a line that fits goes through runAnalysis, which
 * passes a lambda to runCommand and marks the exit status when that returns false. A handler
 * therefore returns success even when its analysis failed: the returned Status speaks of the
 * words, runner.status of the work. Results go to the window's output log, except that sweep and
 * sweepgrid write a file.
 */
#include "ui/script/analysis_handlers.h"

#include <charconv>
#include <cstdint>
#include <optional>
#include <utility>

#include "ui/analysis/capacity.h"
#include "ui/analysis/noise.h"
#include "ui/analysis/pairs.h"
#include "ui/analysis/recall.h"
#include "ui/analysis/settle.h"
#include "ui/analysis/sweep.h"
#include "ui/analysis/sweep_grid_ranges.h"
#include "ui/analysis/trace.h"
#include "ui/files/whole_file.h"
#include "ui/pairs/active_set.h"
#include "ui/pairs/pattern_set_file.h"
#include "ui/processes/worker_pool.h"
#include "ui/screen/command_boundary.h"

namespace ham {
namespace {

// The word as a number of type T; nullopt when it is not one, whole.
template <typename T>
std::optional<T> number(std::string_view word) {
  T value{};
  // from_chars stops at the first character that does not fit and still succeeds, so the test of
  // end is what refuses "12x". An empty word or a value too large for T comes back as an error. A
  // minus sign passes for signed types: ranges are left to the request checks.
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  if (error != std::errc() || end != word.data() + word.size()) return std::nullopt;
  return value;
}

Status misfit(const ScriptLine& line) { return Status::failure("usage: " + std::string(line.usage)); }

void printTable(StdoutLog& out, const CsvTable& table) {
  out.appendLine(csvLine(table.header));
  for (const std::vector<std::string>& row : table.rows) out.appendLine(csvLine(row));
  // Trailer lines follow the rows and need not have the header's columns, as with the verdict line
  // of a trace.
  for (const std::vector<std::string>& line : table.trailer) out.appendLine(csvLine(line));
}

// Runs the analysis inside the window's error boundary.
template <typename Analysis>
void runAnalysis(Runner& runner, Analysis&& analysis) {
  if (!runCommand(runner.window.screen(), analysis)) runner.status.analysisFailed();
}

// noise/noiseb K [SAMPLES SEED]; nullopt when the words do not fit.
std::optional<NoiseRequest> noiseRequest(const std::vector<std::string_view>& words) {
  // SAMPLES and SEED come together or not at all, so three words are refused. With two, the
  // request keeps its own default samples and seed.
  if (words.size() != 2 && words.size() != 4) return std::nullopt;
  NoiseRequest request;
  // words[0] is the command word itself, which lets one handler serve both directions.
  request.direction = words[0] == "noise" ? RecallDirection::AToB : RecallDirection::BToA;
  const auto k = number<std::int32_t>(words[1]);
  if (!k) return std::nullopt;
  request.maxFlips = *k;
  if (words.size() == 4) {
    const auto samples = number<std::int64_t>(words[2]);
    const auto seed = number<std::uint64_t>(words[3]);
    if (!samples || !seed) return std::nullopt;
    request.samples = *samples;
    request.seed = *seed;
  }
  return request;
}

// capacity MAXP STEP DENSITY SEED; nullopt when the words do not fit.
std::optional<CapacityRequest> capacityRequest(const std::vector<std::string_view>& words) {
  if (words.size() != 5) return std::nullopt;
  const auto maxPairs = number<std::int32_t>(words[1]);
  const auto step = number<std::int32_t>(words[2]);
  const auto density = number<double>(words[3]);
  const auto seed = number<std::uint64_t>(words[4]);
  // Only the form of the numbers is settled here; capacity() asks capacityRequestProblem about
  // their values.
  if (!maxPairs || !step || !density || !seed) return std::nullopt;
  return CapacityRequest{*maxPairs, *step, *density, *seed};
}

// sweep GRID OUT with "-j N" anywhere after the command; the OUT path goes
// to out.
std::optional<SweepRequest> sweepRequest(const std::vector<std::string_view>& words, std::string& out) {
  SweepRequest request;
  request.workers = defaultWorkerCount();
  std::vector<std::string_view> paths;
  for (std::size_t i = 1; i < words.size(); ++i) {
    if (words[i] != "-j") {
      paths.push_back(words[i]);
      continue;
    }
    // The ++i takes the number along with its "-j", so it is not collected as a path: "sweep g.csv
    // -j 4 o.csv" leaves the two paths g.csv and o.csv with 4 workers. A "-j" as the last word has
    // no number and is refused; of several, the last one counts.
    const auto workers = i + 1 < words.size() ? number<int>(words[++i]) : std::nullopt;
    if (!workers) return std::nullopt;
    request.workers = *workers;
  }
  if (paths.size() != 2) return std::nullopt;
  request.gridPath = paths[0];
  out = paths[1];
  return request;
}

}  // namespace

Status recallTrace(const ScriptLine& line, Runner& runner) {
  if (line.words.size() > 3) return misfit(line);
  std::vector<std::string_view> rest(line.words.begin() + 1, line.words.end());
  PatternElements given{};
  // Length 0 means that the line gave no pattern; the lambda below then looks for the start
  // pattern itself.
  std::int32_t givenLength = 0;
  // A first word of A Len digits 0 and 1 (or with "/") is the pattern; any
  // other first word, and the second, is ROUNDS.
  if (!rest.empty()) {
    PatternElements bits{};
    std::int32_t length = 0;
    // A lone word such as "10" could be either. With A Len 8 its length 2 does not match, so it
    // means 10 rounds; with A Len 2 it is the pattern. In "trace 10 10" the first word is the
    // pattern whatever its length.
    const bool isPattern = parseBitsWord(rest.front(), bits, length) &&
                           (rest.size() == 2 || length == engine.aLen || rest.front().find('/') != std::string_view::npos);
    if (isPattern) {
      given = bits;
      givenLength = length;
      rest.erase(rest.begin());
    }
  }
  std::int32_t rounds = kDefaultTraceRounds;
  // A recognized pattern has been taken out of rest by now, so two words left mean that the first
  // one was no pattern.
  if (rest.size() > 1) return misfit(line);
  if (rest.size() == 1) {
    const auto parsed = number<std::int32_t>(rest.front());
    if (!parsed) return misfit(line);
    rounds = *parsed;
  }
  runAnalysis(runner, [&] {
    PatternElements a = given;
    std::int32_t length = givenLength;
    if (length == 0) {
      // Checked inside the lambda, so that an untrained matrix counts as a failed analysis and the
      // script goes on, instead of as a line that does not fit.
      requireTrainedMatrix();
      a = traceStartPattern(runner.window.screen());
      length = activeSet().recallLength(PatternSide::A);
    }
    printTable(runner.window.out(), runTrace(a, length, rounds).outcome.table);
  });
  return {};
}

Status basins(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 2 && line.words.size() != 4) return misfit(line);
  BasinRequest request;
  const auto maxFlips = number<std::int32_t>(line.words[1]);
  if (!maxFlips) return misfit(line);
  request.maxFlips = *maxFlips;
  if (line.words.size() == 4) {
    const auto samples = number<std::int64_t>(line.words[2]);
    const auto seed = number<std::uint64_t>(line.words[3]);
    if (!samples || !seed) return misfit(line);
    request.samples = *samples;
    request.seed = *seed;
  }
  // A request that the analysis would refuse is turned down here, before runBasins starts, and
  // stops the script as a misfit.
  if (!basinRequestProblem(request).empty()) return misfit(line);
  runAnalysis(runner, [&] { printTable(runner.window.out(), runBasins(request, nullptr).outcome.table); });
  return {};
}

Status pairEnergies(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 1) return misfit(line);
  runAnalysis(runner, [&] { printTable(runner.window.out(), runPairEnergies().table); });
  return {};
}

Status recallAFromBoxes(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 1) return misfit(line);
  runAnalysis(runner, [&] {
    // The recall comes first and the line is built from its result, so a recall that throws prints
    // nothing.
    const PatternElements a = recallAFromB(runner.window.screen());
    runner.window.out().appendLine("recallb A=" + activeSet().recallWord(PatternSide::A, a));
  });
  return {};
}

Status settleBoxes(const ScriptLine& line, Runner& runner) {
  if (line.words.size() != 1) return misfit(line);
  runAnalysis(runner, [&] { printTable(runner.window.out(), runSettle(runner.window.screen()).table); });
  return {};
}

Status noiseTolerance(const ScriptLine& line, Runner& runner) {
  const std::optional<NoiseRequest> request = noiseRequest(line.words);
  // The test for a missing request must stay first, since the second test dereferences it.
  if (!request || !noiseRequestProblem(*request).empty()) return misfit(line);
  runAnalysis(runner, [&] { printTable(runner.window.out(), runNoise(*request, nullptr).table); });
  return {};
}

Status capacity(const ScriptLine& line, Runner& runner) {
  const std::optional<CapacityRequest> request = capacityRequest(line.words);
  if (!request || !capacityRequestProblem(*request).empty()) return misfit(line);
  runAnalysis(runner, [&] { printTable(runner.window.out(), runCapacity(*request, nullptr).table); });
  return {};
}

Status sweep(const ScriptLine& line, Runner& runner) {
  std::string out;
  const std::optional<SweepRequest> request = sweepRequest(line.words, out);
  if (!request || !sweepRequestProblem(*request).empty()) return misfit(line);
  runAnalysis(runner, [&] {
    // The whole table is computed before writeFileAtomically is called, so a sweep that throws
    // never gets as far as touching OUT.
    Status written = writeFileAtomically(out, csvText(runSweepRequest(*request, nullptr).table));
    // runAnalysis learns of a failure through an exception, so a failed Status has to be thrown;
    // returning it from the lambda would lose it.
    if (!written.ok()) throw CommandError(std::move(written));
  });
  return {};
}

Status sweepGrid(const ScriptLine& line, Runner& runner) {
  // The command, the path and at least one range.
  if (line.words.size() < 3) return misfit(line);
  std::vector<GridRange> ranges;
  for (std::size_t i = 2; i < line.words.size(); ++i) {
    const std::string_view word = line.words[i];
    const std::size_t equals = word.find('=');
    // The search starts at the equals sign, so a colon in the column name is not taken for a
    // separator. Without an equals sign it starts at npos and finds nothing.
    const std::size_t first = word.find(':', equals);
    // When the first colon is missing, first + 1 would wrap round to 0 and search the word from
    // its start, hence the test.
    const std::size_t second = first == std::string_view::npos ? first : word.find(':', first + 1);
    if (equals == std::string_view::npos || second == std::string_view::npos ||
        word.find(':', second + 1) != std::string_view::npos) {
      return misfit(line);
    }
    // For "P=2:10:4", equals is 1, first is 3 and second is 6, which gives "P", "2", "10" and "4".
    // The pieces stay text and may be empty; gridTextFromRanges gets them as they are.
    ranges.push_back({std::string(word.substr(0, equals)), std::string(word.substr(equals + 1, first - equals - 1)),
                      std::string(word.substr(first + 1, second - first - 1)), std::string(word.substr(second + 1))});
  }
  runAnalysis(runner, [&] {
    const std::string path(line.words[1]);
    Status written = writeFileAtomically(path, gridTextFromRanges(path, ranges));
    if (!written.ok()) throw CommandError(std::move(written));
  });
  return {};
}

}  // namespace ham
