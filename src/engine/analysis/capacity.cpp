/*
 * Measures learning capacity by training on ever longer prefixes of one random pair list and
 * counting the exact recalls after each training. Every point starts from the same saved engine
 * state, so the rows differ only in how many pairs were learnt. PointProgress turns the progress
 * of each single training into progress over the whole table.
 */
#include "engine/analysis/capacity.h"

#include <algorithm>

#include "engine/analysis/noise_tolerance.h"
#include "engine/analysis/seeded_random.h"
#include "engine/state/saved_engine.h"

namespace ham {
namespace {

// The progress of one training within the whole table: presentations of
// finished points and of the current one, over all points' MAX Presentations.
class PointProgress : public AnalysisProgress {
 public:
  // With 4 points of 50 presentations the total is 200, and 10 presentations into point 2 (counted
  // from 0) report 110. A maximum below 1 counts as 1, which keeps the total positive when there
  // are points.
  PointProgress(AnalysisProgress* whole, std::int32_t points, std::int32_t maxPresentations)
      : whole_(whole), perPoint_(std::max(maxPresentations, 1)), total_(std::int64_t{points} * perPoint_) {}

  void startPoint(std::int32_t point) {
    finished_ = std::int64_t{point} * perPoint_;
    checkProgress(whole_, finished_, total_);
  }
  bool proceed(std::int64_t done, std::int64_t) override {
    return whole_ == nullptr || whole_->proceed(finished_ + std::min<std::int64_t>(done, perPoint_), total_);
  }

 private:
  AnalysisProgress* whole_;
  std::int64_t perPoint_;
  std::int64_t total_;
  std::int64_t finished_ = 0;
};

}  // namespace

PairList randomPairs(std::int32_t count, std::int32_t aLen, std::int32_t bLen, double density, std::uint64_t seed) {
  SeededRandom random({seed});
  PairList pairs(static_cast<std::size_t>(std::max(count, 0)));
  for (PairValues& pair : pairs) {
    // The order of the draws, all of A and then all of B, is what makes a shorter list a prefix of
    // a longer one.
    for (std::int32_t i = 1; i <= aLen; ++i) pair.a[i] = random.unit() < density ? 1 : 0;
    for (std::int32_t i = 1; i <= bLen; ++i) pair.b[i] = random.unit() < density ? 1 : 0;
  }
  return pairs;
}

std::vector<CapacityRow> capacityTable(const RunSetup& setup, const CapacityRequest& request,
                                       AnalysisProgress* progress) {
  const std::int32_t step = std::max(request.step, 1);
  // Rounds down: maxPairs 10 with step 3 gives 3 points, of 3, 6 and 9 pairs.
  const std::int32_t points = std::max(request.maxPairs, 0) / step;
  const PairList all = randomPairs(points * step, setup.aLen, setup.bLen, request.density, request.seed);
  const SavedEngine saved;
  PointProgress pointProgress(progress, points, setup.maxPresentations);
  std::vector<CapacityRow> rows;
  for (std::int32_t point = 0; point < points; ++point) {
    pointProgress.startPoint(point);
    // Without this a point would train on from the weights the previous point left.
    saved.restore();
    CapacityRow row;
    row.pairs = (point + 1) * step;
    const PairList pairs(all.begin(), all.begin() + row.pairs);
    row.training = quietTraining(setup, pairs, &pointProgress);
    // Reads the matrix just trained, so it has to come before the next restore.
    row.exactShare = static_cast<double>(exactRecalls(pairs)) / row.pairs;
    rows.push_back(row);
  }
  return rows;
}

}  // namespace ham
