// Why a recall succeeds or fails: the energy of a pair, the trace of a
// recall sent back and forth until it repeats a state, the verdict on the
// state it ends in, and the basins of attraction of the stored pairs.
//
// Patterns are the engine's values (0 or unity, as the pattern files give
// them scaled); an element is set when its value is above 0. Everything
// reads matW, aLen, bLen, unity, transferOption and limit from `engine` and
// changes nothing there.
#pragma once

#include <cstdint>
#include <vector>

#include "engine/analysis/progress.h"
#include "engine/analysis/quiet_run.h"
#include "engine/state/engine_record.h"

namespace ham {

inline constexpr std::int32_t kDefaultTraceRounds = 50;

// E(a, b) = - sum over i = 1..aLen, j = 1..bLen of x_i W(i, j) y_j, with the
// bipolar forms x = 2a - 1 and y = 2b - 1 of the elements and W(i, j) the
// cell cellIndex(i, j) of matW. Exact in 64 bits.
std::int64_t pairEnergy(const Vector& a, const Vector& b);

// One state of a trace.
struct TraceState {
  Vector a{};
  Vector b{};
};

enum class TraceEnd { Fixed, Cycle, Limit };
enum class VerdictKind { Stored, Complement, Spurious };

// What the last state of a trace is.
struct TraceVerdict {
  VerdictKind kind = VerdictKind::Spurious;
  std::int32_t pair = 0;      // K, from 1
  std::int32_t distance = 0;  // Hamming distance over A and B from pair K
  TraceEnd end = TraceEnd::Limit;
  std::int32_t cycle = 0;     // rounds of the cycle: 1 at a fixed point, 0 at the limit
  bool operator==(const TraceVerdict&) const = default;
};

struct RecallTrace {
  std::vector<TraceState> states;  // round 0 first
  TraceEnd end = TraceEnd::Limit;
  std::int32_t cycle = 0;
};

// Traces a recall from the A pattern a0: round 0 is a0 and b0, its A-to-B
// recall; round r = 1, 2, ... recalls a_r from b_(r-1) (B to A) and b_r from
// a_r (A to B), each thresholded (recallThresholded). It ends at the first
// round whose state equals an earlier round's s: a fixed point when s is the
// round before, else a cycle of r - s rounds; or after maxRounds rounds (the
// limit). Raises FloatError as the kernels do.
RecallTrace traceRecall(const Vector& a0, std::int32_t maxRounds);

// The verdict on state among the stored pairs (scaled, at least one): stored
// K when it equals pair K (A and B; the lowest such K), else complement K
// when it is pair K with every element flipped, else spurious with the
// nearest pair by Hamming distance over A and B together (the lowest K on a
// tie); end and cycle as the trace's.
TraceVerdict traceVerdict(const TraceState& state, const PairList& pairs, TraceEnd end, std::int32_t cycle);

// How many elements 1..length differ between x and y (set or not).
std::int32_t elementFlips(const Vector& x, const Vector& y, std::int32_t length);

struct BasinRequest {
  std::int32_t maxFlips = 0;      // R
  std::int64_t samples = 1000;    // probes per (pair, r) where a sample is drawn
  std::uint64_t seed = 1;
  std::int32_t rounds = kDefaultTraceRounds;
};

struct BasinRow {
  std::int32_t pair = 0;      // K, from 1
  std::int32_t flips = 0;     // r
  std::int64_t probes = 0;
  std::int64_t stored = 0;    // probes that ended at a fixed point on stored pair K
  double share() const { return probes == 0 ? 0.0 : static_cast<double>(stored) / static_cast<double>(probes); }
};

// Where a pair's own A pattern, nothing flipped (its probe at r = 0), ends.
struct UnflippedEnd {
  TraceVerdict verdict;
  std::int32_t sameAs = 0;  // the lowest pair whose own A pattern ends in the same state (the pair itself at least)
  bool operator==(const UnflippedEnd&) const = default;
};

struct Basins {
  std::vector<BasinRow> rows;        // pair by pair, r = 0..min(R, A Len)
  std::vector<std::int32_t> radius;  // per pair: the largest r up to which every probe ended there; -1 for none
  std::vector<UnflippedEnd> unflipped;  // per pair
};

// For each stored pair K (scaled, at least one) and r = 0..min(R, A Len):
// probes that flip r elements of A_K, every combination when there are at
// most request.samples of them, else request.samples random ones from a
// stream seeded with the seed, K and r; each is traced (request.rounds) and
// counts when its verdict is stored K at a fixed point. Asks progress as it
// goes; raises FloatError as the kernels do and AnalysisStopped on a stop.
Basins basinsOfAttraction(const PairList& pairs, const BasinRequest& request, AnalysisProgress* progress);

}  // namespace ham
