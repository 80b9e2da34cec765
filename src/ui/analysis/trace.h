// Why a recall succeeds or fails, as the window and the runner ask for it:
// the trace of one recall with its energies and verdict ("trace"), the
// basins of attraction of the stored pairs ("basins") and the energy of each
// stored pair ("energy"), all on the trained matrix and the active set's
// pairs, with the option the matrix was trained with.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/analysis/recall_trace.h"
#include "ui/analysis/outcome.h"
#include "ui/pairs/pattern_set.h"
#include "ui/screen/controls.h"

namespace ham {

// A trace with what the window shows of it besides its table.
struct TraceOutcome {
  AnalysisOutcome outcome;  // round,a,b,energy,a_flips,b_flips; the verdict line; the energy chart
  RecallTrace trace;
  TraceVerdict verdict;
  std::string sentence;  // "Settled after 3 rounds on stored pair 7"
};

// The verdict's kind and a trace's end as the verdict line words them:
// "stored", "complement", "spurious"; "fixed", "cycle", "limit".
const char* verdictKindWord(VerdictKind kind);
const char* traceEndWord(TraceEnd end);

// The A pattern a trace starts from when no pattern is given: the A boxes
// (eight elements and the parity) or, on a bitmap set, its current pair's A
// pattern; elements 1..A Len as 0 and 1. Raises CommandError when a bitmap
// set has no current pair.
PatternElements traceStartPattern(const Screen& screen);

// The A pattern of the active set's pair k with flips of its elements
// flipped, drawn as the basins draw a probe of pair k (drawPositions from a
// stream of seed, k and flips); elements 1..A Len of the set as 0 and 1.
// Raises CommandError when k is no pair in use or flips lies outside
// 0..A Len.
PatternElements flippedPairPattern(std::int32_t k, std::int32_t flips, std::uint64_t seed);

// Elements 1..length of an engine pattern as 0 and 1 (set when above 0), as
// the trace's table writes a state's digits.
PatternElements stateElements(const Vector& v, std::int32_t length);

// Traces a recall from elements 1..length of a (0 and 1) through the trained
// matrix (traceRecall, at most rounds rounds) and judges its last state
// among the active set's pairs (traceVerdict). The table: one row a round,
// round 0 first, a and b as digits, the pair's energy, and the elements that
// changed against the round before (0 in round 0); then the trailer line
// verdict,KIND,K,DISTANCE,END,CYCLE. The chart: the energy over the rounds.
// Raises CommandError when nothing has been trained, the matrix does not fit
// the pairs, there are no pairs, length is not A Len or rounds lies outside
// 1..1000; FloatError as the kernels do.
TraceOutcome runTrace(const PatternElements& a, std::int32_t length, std::int32_t rounds);

// What is wrong with request, "" when it can run: R 0 or more, SAMPLES 1 or
// more, ROUNDS 1..1000.
std::string basinRequestProblem(const BasinRequest& request);

// Basins with what the window shows of them besides their table.
struct BasinsOutcome {
  AnalysisOutcome outcome;           // pair,r,probes,stored,share; the radius lines; the share chart
  std::vector<std::int32_t> radius;  // pair K's at K - 1
  std::string sentence;              // basinsSentence
};

// The basins of the active set's pairs (basinsOfAttraction): the table
// pair,r,probes,stored,share, then one trailer line radius,K,RADIUS a pair;
// the chart of the share over r, one line a pair, or for more than 12 pairs
// the mean with the least and the most share. Raises CommandError as runTrace
// does and with basinRequestProblem's text; AnalysisStopped on a stop.
BasinsOutcome runBasins(const BasinRequest& request, AnalysisProgress* progress);

// pair,energy: each stored pair's energy E(A_K, B_K). Raises CommandError as
// runTrace does.
AnalysisOutcome runPairEnergies();

}  // namespace ham
