#include "engine/analysis/noise_tolerance.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "engine/analysis/flip_positions.h"
#include "engine/analysis/seeded_random.h"

namespace ham {
namespace {

// Progress is asked after this many recalls.
constexpr std::int64_t kRecallsPerProgressCheck = 4096;

// Recalls of one direction from scaled pairs, with the tallies of one k.
class FlipRecaller {
 public:
  FlipRecaller(PairList pairs, RecallDirection direction, AnalysisProgress* progress, std::int64_t total)
      : pairs_(std::move(pairs)), direction_(direction), progress_(progress), total_(total) {}

  // Recalls the pair's source with the elements at positions (1-based)
  // flipped, and tallies the result.
  void recallFlipped(const PairValues& pair, const std::vector<std::int32_t>& positions) {
    const bool forward = direction_ == RecallDirection::AToB;
    Vector source = forward ? pair.a : pair.b;
    const Vector& target = forward ? pair.b : pair.a;
    for (const std::int32_t i : positions) source[i] = source[i] != 0 ? 0 : engine.unity;
    recallThresholded(direction_, source, result_);
    std::int64_t wrong = 0;
    for (std::int32_t i = 1; i <= resultLength(direction_); ++i) wrong += result_[i] != target[i] ? 1 : 0;
    ++recalls_;
    exact_ += wrong == 0 ? 1 : 0;
    bitErrors_ += wrong;
    if (++done_ % kRecallsPerProgressCheck == 0) checkProgress(progress_, done_, total_);
  }

  // Puts the tallies since the last call into row, and starts afresh.
  void closeRow(NoiseRow& row) {
    row.recalls = recalls_;
    row.exact = exact_;
    row.meanBitErrors = recalls_ == 0 ? 0.0 : static_cast<double>(bitErrors_) / recalls_;
    recalls_ = exact_ = bitErrors_ = 0;
  }

  const PairList& pairs() const { return pairs_; }

 private:
  PairList pairs_;
  RecallDirection direction_;
  AnalysisProgress* progress_;
  std::int64_t total_;
  std::int64_t done_ = 0;
  std::int64_t recalls_ = 0;
  std::int64_t exact_ = 0;
  std::int64_t bitErrors_ = 0;
  Vector result_{};
};

// Every combination of k of the positions 1..n, for every pair.
void recallEveryCombination(FlipRecaller& recaller, std::int32_t n, std::int32_t k) {
  for (const PairValues& pair : recaller.pairs()) {
    forEachCombination(n, k, [&](const std::vector<std::int32_t>& positions) { recaller.recallFlipped(pair, positions); });
  }
}

// samples recalls, each of a random pair with k random positions of 1..n.
void recallSample(FlipRecaller& recaller, std::int32_t n, std::int32_t k, std::int64_t samples,
                  std::uint64_t seed) {
  SeededRandom random({seed, static_cast<std::uint64_t>(k)});
  std::vector<std::int32_t> order;
  for (std::int64_t s = 0; s < samples; ++s) {
    const PairValues& pair = recaller.pairs()[random.below(recaller.pairs().size())];
    drawPositions(random, n, k, order);
    recaller.recallFlipped(pair, std::vector<std::int32_t>(order.begin(), order.begin() + k));
  }
}

}  // namespace

double NoiseRow::exactShare() const { return recalls == 0 ? 0.0 : static_cast<double>(exact) / recalls; }

std::int64_t combinations(std::int32_t n, std::int32_t k, std::int64_t cap) {
  k = std::min(k, n - k);
  std::int64_t count = 1;
  for (std::int32_t i = 1; i <= k; ++i) {
    // count x (n - k + i) / i stays whole at every step.
    count = count * (n - k + i) / i;
    if (count > cap) return cap + 1;
  }
  return count;
}

std::vector<NoiseRow> noiseTable(const PairList& pairs, const NoiseRequest& request, AnalysisProgress* progress) {
  const std::int32_t n = sourceLength(request.direction);
  const std::int32_t lastK = std::clamp(request.maxFlips, 0, n);
  const auto pairCount = static_cast<std::int64_t>(pairs.size());
  // Per k: every combination, or a sample; and the recalls that makes.
  std::vector<NoiseRow> rows(static_cast<std::size_t>(lastK + 1));
  std::int64_t total = 0;
  for (std::int32_t k = 0; k <= lastK; ++k) {
    NoiseRow& row = rows[static_cast<std::size_t>(k)];
    const std::int64_t every = combinations(n, k, kExhaustiveRecalls) * pairCount;
    row.flips = k;
    row.sampled = every > kExhaustiveRecalls;
    total += row.sampled ? request.samples : every;
  }
  FlipRecaller recaller(scaledPairs(pairs), request.direction, progress, total);
  for (NoiseRow& row : rows) {
    if (row.sampled) {
      recallSample(recaller, n, row.flips, request.samples, request.seed);
    } else {
      recallEveryCombination(recaller, n, row.flips);
    }
    recaller.closeRow(row);
  }
  return rows;
}

std::int64_t exactRecalls(const PairList& pairs) {
  NoiseRequest request;
  request.direction = RecallDirection::AToB;
  return noiseTable(pairs, request, nullptr).front().exact;
}

}  // namespace ham
