/*
 * Runs the analyses of recall on stored pairs and shapes what they find as tables, chart lines and
 * a sentence. runTrace follows one start pattern round by round, runBasins sums up probes around
 * each pair, and runPairEnergies lists the pairs' energies. All three get their pairs from
 * storedPairs, and the first two check their numbers before that and hold a TrainedOptionScope
 * while they recall. Patterns count their elements from 1, so loops start there and spans are one
 * longer than the pattern. Requests out of range raise CommandError.
 */
#include "ui/analysis/trace.h"

#include <algorithm>
#include <string>

#include "engine/analysis/flip_positions.h"
#include "engine/analysis/seeded_random.h"
#include "output/errors.h"
#include "ui/analysis/basins_sentence.h"
#include "ui/analysis/pairs.h"
#include "ui/files/text_lines.h"
#include "ui/pairs/active_set.h"

namespace ham {
namespace {

// Holds for a trace and for the probes of a basins request alike.
constexpr std::int32_t kMaxTraceRounds = 1000;
// Up to this many pairs runBasins draws a line for each; above it, only the mean, least and most
// over the pairs.
constexpr std::size_t kPairsDrawnOneByOne = 12;

// The verdict in one sentence, as the Recall Trace window heads it.
std::string verdictSentence(const TraceVerdict& verdict, std::int32_t rounds) {
  const std::string pair = "pair " + std::to_string(verdict.pair);
  // Comes before the look at verdict.kind: a cycle is told by its length and its distance from the
  // pair, whatever its kind.
  if (verdict.end == TraceEnd::Cycle) {
    return "Oscillates between " + std::to_string(verdict.cycle) + " states, " +
           counted(static_cast<std::size_t>(verdict.distance), "element") + " from " + pair;
  }
  // Opens the sentence for Stored and Complement. A spurious end puts the same facts in brackets
  // behind the distance, so the wording is built again below.
  const std::string ending = verdict.end == TraceEnd::Fixed
                                 ? "Settled after " + counted(static_cast<std::size_t>(rounds), "round")
                                 : "No repeat within " + counted(static_cast<std::size_t>(rounds), "round");
  switch (verdict.kind) {
    case VerdictKind::Stored:
      return ending + " on stored " + pair;
    case VerdictKind::Complement:
      return ending + " on the complement of " + pair;
    case VerdictKind::Spurious:
      break;
  }
  return "Spurious: " + counted(static_cast<std::size_t>(verdict.distance), "element") + " from " + pair + " (" +
         (verdict.end == TraceEnd::Fixed ? "settled after " + counted(static_cast<std::size_t>(rounds), "round")
                                         : "no repeat within " + counted(static_cast<std::size_t>(rounds), "round")) +
         ")";
}

// The stored pairs, scaled as the engine recalls them.
PairList storedPairs() { return scaledPairs(trainedPairs()); }

}  // namespace

const char* verdictKindWord(VerdictKind kind) {
  switch (kind) {
    case VerdictKind::Stored:
      return "stored";
    case VerdictKind::Complement:
      return "complement";
    case VerdictKind::Spurious:
      // Breaking out to the last return gives a word on every path without a default label, which
      // would keep a compiler from warning about an enumerator not handled.
      break;
  }
  return "spurious";
}

const char* traceEndWord(TraceEnd end) {
  // The words go into the last cell but one of the trace table's verdict row; Limit means that no
  // repeat came within the rounds allowed.
  switch (end) {
    case TraceEnd::Fixed:
      return "fixed";
    case TraceEnd::Cycle:
      return "cycle";
    case TraceEnd::Limit:
      break;
  }
  return "limit";
}

PatternElements traceStartPattern(const Screen& screen) { return activeSet().shownPair(screen).a; }

// Gives the A pattern of pair k as 0 and 1 with flips of its elements inverted. The positions are
// drawn from a generator seeded with seed, k and flips together, so the same three numbers give
// the same pattern as long as the pair stays the same.
PatternElements flippedPairPattern(std::int32_t k, std::int32_t flips, std::uint64_t seed) {
  const PatternPair pair = activePair(k);
  const std::int32_t length = activeSet().a().length;
  if (flips < 0 || flips > length) {
    throw CommandError("the flipped elements must lie in 0 to " + std::to_string(length) + ", not " +
                       std::to_string(flips));
  }
  // Starts all zero, so element 0 and whatever lies beyond length stay 0.
  PatternElements a{};
  for (std::int32_t i = 1; i <= length; ++i) {
    // Brings the elements to 0 and 1 whatever scale the pair uses; the flip below, 1 - element,
    // works for these two values only.
    a[static_cast<std::size_t>(i)] = pair.a[static_cast<std::size_t>(i)] > 0 ? 1 : 0;
  }
  SeededRandom random({seed, static_cast<std::uint64_t>(k), static_cast<std::uint64_t>(flips)});
  std::vector<std::int32_t> order;
  drawPositions(random, length, flips, order);
  // order must hold at least flips positions, all different and within 1 to length: one drawn
  // twice would turn its element back.
  for (std::int32_t p = 0; p < flips; ++p) {
    std::int32_t& element = a[static_cast<std::size_t>(order[static_cast<std::size_t>(p)])];
    element = 1 - element;
  }
  return a;
}

// Anything not above 0 becomes 0, so a vector of -1 and 1 and one of 0 and 1 give the same
// elements.
PatternElements stateElements(const Vector& v, std::int32_t length) {
  PatternElements elements{};
  for (std::int32_t i = 1; i <= length; ++i) elements[static_cast<std::size_t>(i)] = v[i] > 0 ? 1 : 0;
  return elements;
}

TraceOutcome runTrace(const PatternElements& a, std::int32_t length, std::int32_t rounds) {
  if (rounds < 1 || rounds > kMaxTraceRounds) {
    throw CommandError("ROUNDS must lie in 1 to " + std::to_string(kMaxTraceRounds) + ", not " + std::to_string(rounds));
  }
  const PairList pairs = storedPairs();
  // The pattern must fit the matrix: the table below reads each state's A side with engine.aLen,
  // not with length.
  if (length != engine.aLen) {
    throw CommandError("The A pattern has " + std::to_string(length) + " elements, but the matrix is for A Len " +
                       std::to_string(engine.aLen));
  }
  // Has to be a named local, which lives until the function returns and so covers the recall and
  // the energies; a temporary would end with its own statement.
  const TrainedOptionScope option;
  TraceOutcome result;
  // One more than length, because element 0 is unused and the pattern lies in 1 to length.
  result.trace = traceRecall(scaledPattern(std::span(a).first(static_cast<std::size_t>(length) + 1)), rounds);
  const std::vector<TraceState>& states = result.trace.states;
  result.verdict = traceVerdict(states.back(), pairs, result.trace.end, result.trace.cycle);
  // The first state is the start itself, so 4 states mean 3 rounds. The same holds for the table,
  // where row 0 is the start.
  const auto lastRound = static_cast<std::int32_t>(states.size()) - 1;
  result.sentence = verdictSentence(result.verdict, lastRound);

  AnalysisOutcome& outcome = result.outcome;
  outcome.table.header = {"round", "a", "b", "energy", "a_flips", "b_flips"};
  PlotLine energy{"energy", {}};
  for (std::size_t r = 0; r < states.size(); ++r) {
    const TraceState& state = states[r];
    // Round 0 has nothing before it and is compared with itself, which makes both of its flip
    // counts 0.
    const TraceState& before = states[r == 0 ? 0 : r - 1];
    const std::int64_t e = pairEnergy(state.a, state.b);
    outcome.table.rows.push_back({std::to_string(r), vectorDigits(state.a, engine.aLen), vectorDigits(state.b, engine.bLen),
                                  std::to_string(e), std::to_string(elementFlips(state.a, before.a, engine.aLen)),
                                  std::to_string(elementFlips(state.b, before.b, engine.bLen))});
    energy.points.emplace_back(static_cast<double>(r), static_cast<double>(e));
  }
  const TraceVerdict& v = result.verdict;
  // Six cells, as many as the header has, so the verdict row is as wide as the rows above it.
  outcome.table.trailer = {{"verdict", verdictKindWord(v.kind), std::to_string(v.pair), std::to_string(v.distance),
                            traceEndWord(v.end), std::to_string(v.cycle)}};
  outcome.chartTitle = "Recall trace: " + result.sentence;
  outcome.xLabel = "round";
  outcome.yLabel = "energy";
  outcome.lines = {energy};
  return result;
}

// Returns the fault as text instead of raising it, so a request can also be checked without
// running it; runBasins turns the text into a CommandError. maxFlips has no upper limit here.
std::string basinRequestProblem(const BasinRequest& request) {
  if (request.maxFlips < 0) return "R must be 0 or more, not " + std::to_string(request.maxFlips);
  if (request.samples < 1) return "the sample must hold 1 probe or more, not " + std::to_string(request.samples);
  if (request.rounds < 1 || request.rounds > kMaxTraceRounds) {
    return "ROUNDS must lie in 1 to " + std::to_string(kMaxTraceRounds) + ", not " + std::to_string(request.rounds);
  }
  return "";
}

BasinsOutcome runBasins(const BasinRequest& request, AnalysisProgress* progress) {
  if (const std::string problem = basinRequestProblem(request); !problem.empty()) throw CommandError(problem);
  const PairList pairs = storedPairs();
  const TrainedOptionScope option;
  const Basins basins = basinsOfAttraction(pairs, request, progress);

  BasinsOutcome result{{}, basins.radius, basinsSentence(basins)};
  AnalysisOutcome& outcome = result.outcome;
  outcome.table.header = {"pair", "r", "probes", "stored", "share"};
  for (const BasinRow& row : basins.rows) {
    outcome.table.rows.push_back({std::to_string(row.pair), std::to_string(row.flips), std::to_string(row.probes),
                                  std::to_string(row.stored), csvReal(row.share())});
  }
  // radius holds one entry a pair, counted from 0; the table numbers pairs from 1, as the rows
  // above do.
  for (std::size_t k = 0; k < basins.radius.size(); ++k) {
    outcome.table.trailer.push_back({"radius", std::to_string(k + 1), std::to_string(basins.radius[k])});
  }
  outcome.chartTitle = "Basins of attraction of " + counted(pairs.size(), "pair");
  outcome.xLabel = "flipped elements r";
  outcome.yLabel = "share ending on its pair";
  outcome.yRange = std::make_pair(0.0, 1.0);
  // The rows are read as one block a pair, all blocks of equal length. With 20 pairs and 100 rows
  // a block has 5, and the row for k = 3, r = 2 is 3 * 5 + 2 = 17.
  const std::size_t perPair = basins.rows.size() / pairs.size();
  if (pairs.size() <= kPairsDrawnOneByOne) {
    for (std::size_t k = 0; k < pairs.size(); ++k) {
      PlotLine line{"pair " + std::to_string(k + 1), {}};
      for (std::size_t r = 0; r < perPair; ++r) {
        const BasinRow& row = basins.rows[k * perPair + r];
        line.points.emplace_back(row.flips, row.share());
      }
      outcome.lines.push_back(line);
    }
  } else {
    PlotLine mean{"mean", {}};
    PlotLine least{"least", {}};
    PlotLine most{"most", {}};
    for (std::size_t r = 0; r < perPair; ++r) {
      double sum = 0.0;
      // low and high start at the opposite ends of a share's range, 0 to 1, so the first pair's
      // share sets both.
      double low = 1.0;
      double high = 0.0;
      for (std::size_t k = 0; k < pairs.size(); ++k) {
        const double share = basins.rows[k * perPair + r].share();
        sum += share;
        low = std::min(low, share);
        high = std::max(high, share);
      }
      // Taken from the first pair's block: row r is expected to have the same number of flips in
      // every block.
      const double x = basins.rows[r].flips;
      mean.points.emplace_back(x, sum / static_cast<double>(pairs.size()));
      least.points.emplace_back(x, low);
      most.points.emplace_back(x, high);
    }
    outcome.lines = {mean, least, most};
  }
  return result;
}

// No recall runs here, so no TrainedOptionScope is held, and only the table is filled; the chart's
// members keep their defaults.
AnalysisOutcome runPairEnergies() {
  const PairList pairs = storedPairs();
  AnalysisOutcome outcome;
  outcome.table.header = {"pair", "energy"};
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    outcome.table.rows.push_back({std::to_string(k + 1), std::to_string(pairEnergy(pairs[k].a, pairs[k].b))});
  }
  return outcome;
}

}  // namespace ham
