/*
 * Follows a pattern through repeated recall, judges where it ends against the stored pairs, and
 * measures how many flipped A elements each pair survives. basinsOfAttraction flips elements of a
 * pair's A pattern, traceRecall runs it until a state repeats or the rounds run out, and
 * traceVerdict names the nearest stored pair or its complement. The lengths, unity and weights
 * come from the shared engine record, which has to hold the trained matrix and stay unchanged
 * meanwhile.
 */
#include "engine/analysis/recall_trace.h"

#include <algorithm>
#include <limits>

#include "engine/analysis/bidirectional_recall.h"
#include "engine/analysis/flip_positions.h"
#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/seeded_random.h"

namespace ham {
namespace {

// Progress is asked after this many probes.
constexpr std::int64_t kProbesPerProgressCheck = 256;

// Elements compare by sign, so a stored 1 matches a recalled unity of any positive value, and
// negative values count as unset.
bool set(std::int32_t value) { return value > 0; }

bool sameElements(const Vector& x, const Vector& y, std::int32_t length) {
  for (std::int32_t i = 1; i <= length; ++i) {
    if (set(x[i]) != set(y[i])) return false;
  }
  return true;
}

bool sameState(const TraceState& x, const TraceState& y) {
  return sameElements(x.a, y.a, engine.aLen) && sameElements(x.b, y.b, engine.bLen);
}

std::int32_t stateDistance(const TraceState& state, const PairValues& pair) {
  return elementFlips(state.a, pair.a, engine.aLen) + elementFlips(state.b, pair.b, engine.bLen);
}

// Records where pair K's own A pattern ended (state, judged verdict) as
// basins.unflipped[K - 1], with the first pair before it that ended in the
// same state; states holds the ends of the pairs before it.
void noteUnflipped(Basins& basins, std::vector<TraceState>& states, const TraceState& state,
                   const TraceVerdict& verdict) {
  const auto alike = std::ranges::find_if(states, [&](const TraceState& s) { return sameState(s, state); });
  // With no earlier match, alike is the end of states and the number is the pair's own: for the
  // third pair, 2 + 1 = 3. This relies on one call per pair, in pair order.
  basins.unflipped.push_back({verdict, static_cast<std::int32_t>(alike - states.begin()) + 1});
  states.push_back(state);
}

}  // namespace

// Treats each element as +1 when set and -1 when not, and returns minus the sum of a x cell x b. A
// single cell of 3 gives -3 when both its elements agree and 3 when they differ, so lower means a
// better fit to the weights.
std::int64_t pairEnergy(const Vector& a, const Vector& b) {
  std::int64_t sum = 0;
  for (std::int32_t i = 1; i <= engine.aLen; ++i) {
    std::int64_t row = 0;
    for (std::int32_t j = 1; j <= engine.bLen; ++j) {
      const std::int64_t cell = engine.matW[cellIndex(i, j)];
      row += set(b[j]) ? cell : -cell;
    }
    sum += set(a[i]) ? row : -row;
  }
  return -sum;
}

std::int32_t elementFlips(const Vector& x, const Vector& y, std::int32_t length) {
  std::int32_t flips = 0;
  for (std::int32_t i = 1; i <= length; ++i) flips += set(x[i]) != set(y[i]) ? 1 : 0;
  return flips;
}

// states[0] is a0 with the B it recalls, and states[r] is the pair after round r, so a trace holds
// at most maxRounds + 1 states when maxRounds is not negative.
RecallTrace traceRecall(const Vector& a0, std::int32_t maxRounds) {
  RecallTrace trace;
  TraceState state;
  state.a = a0;
  recallThresholded(RecallDirection::AToB, state.a, state.b);
  trace.states.push_back(state);
  for (std::int32_t round = 1; round <= maxRounds; ++round) {
    TraceState next;
    recallThresholded(RecallDirection::BToA, trace.states.back().b, next.a);
    recallThresholded(RecallDirection::AToB, next.a, next.b);
    trace.states.push_back(next);
    // The trace ends at the first repeat, so the earlier states all differ and at most one can
    // match. If round 5 equals states[3] the cycle is 2; if it equals states[4] it is 1, a fixed
    // point.
    for (std::int32_t earlier = round - 1; earlier >= 0; --earlier) {
      if (!sameState(trace.states[static_cast<std::size_t>(earlier)], next)) continue;
      trace.cycle = round - earlier;
      trace.end = trace.cycle == 1 ? TraceEnd::Fixed : TraceEnd::Cycle;
      return trace;
    }
  }
  return trace;
}

TraceVerdict traceVerdict(const TraceState& state, const PairList& pairs, TraceEnd end, std::int32_t cycle) {
  // Without pairs this is returned as it stands: pair 0 and the largest distance.
  TraceVerdict verdict{VerdictKind::Spurious, 0, std::numeric_limits<std::int32_t>::max(), end, cycle};
  const std::int32_t length = engine.aLen + engine.bLen;
  std::int32_t complementOf = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const std::int32_t distance = stateDistance(state, pairs[k]);
    const auto number = static_cast<std::int32_t>(k + 1);
    // An exact match ends the search at once, so among duplicate pairs the lowest number is
    // reported.
    if (distance == 0) return {VerdictKind::Stored, number, 0, end, cycle};
    // Only remembered here, because a later pair may still match exactly and that takes
    // precedence. With lengths 3 and 2, a distance of 5 means every element is opposite.
    if (distance == length && complementOf == 0) complementOf = number;
    // The strict comparison gives a tie to the earlier pair.
    if (distance < verdict.distance) {
      verdict.pair = number;
      verdict.distance = distance;
    }
  }
  if (complementOf != 0) return {VerdictKind::Complement, complementOf, length, end, cycle};
  return verdict;
}

Basins basinsOfAttraction(const PairList& pairs, const BasinRequest& request, AnalysisProgress* progress) {
  const std::int32_t n = engine.aLen;
  const std::int32_t lastR = std::clamp(request.maxFlips, 0, n);
  std::int64_t total = 0;
  for (std::int32_t r = 0; r <= lastR; ++r) {
    // combinations stops at samples + 1, and the minimum brings that back to samples. For n = 10,
    // r = 3 and 100 samples, the 120 combinations count as 100 probes.
    total += std::min(combinations(n, r, request.samples), request.samples);
  }
  total *= static_cast<std::int64_t>(pairs.size());

  Basins basins;
  std::vector<TraceState> unflippedStates;
  std::int64_t done = 0;
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    const auto number = static_cast<std::int32_t>(k + 1);
    // Stays -1 when even the unflipped pattern does not end at its own pair.
    std::int32_t radius = -1;
    for (std::int32_t r = 0; r <= lastR; ++r) {
      BasinRow row{number, r, 0, 0};
      // Takes a count because drawPositions leaves all n positions in order, of which only the
      // first r are to be flipped.
      const auto probe = [&](const std::vector<std::int32_t>& positions, std::size_t count) {
        Vector a = pairs[k].a;
        for (std::size_t p = 0; p < count; ++p) {
          const std::int32_t i = positions[p];
          a[i] = set(a[i]) ? 0 : engine.unity;
        }
        const RecallTrace trace = traceRecall(a, request.rounds);
        const TraceVerdict verdict = traceVerdict(trace.states.back(), pairs, trace.end, trace.cycle);
        ++row.probes;
        if (verdict.kind == VerdictKind::Stored && verdict.pair == number && verdict.end == TraceEnd::Fixed) ++row.stored;
        // With at least one sample allowed, r = 0 has exactly one combination, the empty one, so
        // this runs once per pair.
        if (r == 0) noteUnflipped(basins, unflippedStates, trace.states.back(), verdict);
        if (++done % kProbesPerProgressCheck == 0) checkProgress(progress, done, total);
      };
      if (combinations(n, r, request.samples) <= request.samples) {
        forEachCombination(n, r, [&](const std::vector<std::int32_t>& positions) { probe(positions, positions.size()); });
      } else {
        // Seeding by pair number and r keeps a row's sample the same whatever maxFlips is and
        // however many draws other rows made.
        SeededRandom random({request.seed, static_cast<std::uint64_t>(number), static_cast<std::uint64_t>(r)});
        std::vector<std::int32_t> order;
        for (std::int64_t s = 0; s < request.samples; ++s) {
          drawPositions(random, n, r, order);
          probe(order, static_cast<std::size_t>(r));
        }
      }
      // Grows only without a gap: if all probes succeed for r = 0, 1 and 3 but not for 2, the
      // radius is 1.
      if (row.stored == row.probes && radius == r - 1) radius = r;
      basins.rows.push_back(row);
    }
    basins.radius.push_back(radius);
  }
  return basins;
}

}  // namespace ham
