#include "python/memory.h"

#include <utility>

#include "engine/files/patterns.h"
#include "engine/files/setup.h"
#include "engine/recall/prediction.h"
#include "output/discard.h"
#include "output/errors.h"

namespace hampa {
namespace {

// Row k of rows into elements 1..length of v, each value passed through
// scale.
template <typename Scale>
ham::Vector rowVector(const PatternRows& rows, std::size_t k, Scale scale) {
  ham::Vector v{};
  const std::size_t start = k * static_cast<std::size_t>(rows.length);
  for (std::int32_t i = 1; i <= rows.length; ++i) v[i] = scale(rows.values[start + static_cast<std::size_t>(i) - 1]);
  return v;
}

std::int32_t asIs(std::int32_t value) { return value; }

// Elements 1..length of v as 0 and 1 (ticked above 0, as the boxes show them)
// at the end of out.
void appendBits(const ham::Vector& v, std::int32_t length, std::vector<std::int32_t>& out) {
  for (std::int32_t i = 1; i <= length; ++i) out.push_back(v[i] > 0 ? 1 : 0);
}

// Records every presentation of a quiet run from the engine, then asks next.
class CurveRecorder : public ham::AnalysisProgress {
 public:
  CurveRecorder(std::int32_t pairs, ham::AnalysisProgress* next) : pairs_(pairs), next_(next) {}
  bool proceed(std::int64_t done, std::int64_t total) override {
    points.push_back({static_cast<std::int32_t>(done), static_cast<std::int32_t>(ham::engine.correctCount), pairs_,
                      ham::engine.presentationBitErrors, ham::engine.r2Value});
    return next_ == nullptr || next_->proceed(done, total);
  }
  std::vector<ham::PresentationSummary> points;

 private:
  std::int32_t pairs_;
  ham::AnalysisProgress* next_;
};

}  // namespace

ham::PairList pairsOf(const PatternRows& a, const PatternRows& b) {
  ham::PairList pairs(a.rows());
  for (std::size_t k = 0; k < pairs.size(); ++k) {
    pairs[k].a = rowVector(a, k, asIs);
    pairs[k].b = rowVector(b, k, asIs);
  }
  return pairs;
}

Memory::Memory(ham::RunSetup setup) : setup_(std::move(setup)), slot_(ham::EngineValues{}) {
  setup_.runMode = 2;
  const EngineLease lease(&slot_);
  ham::storeRunSetup(setup_);
}

Training Memory::train(const PatternRows& a, const PatternRows& b, ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  trained_ = pairsOf(a, b);
  CurveRecorder recorder(static_cast<std::int32_t>(trained_.size()), progress);
  Training training;
  training.outcome = ham::quietTraining(setup_, trained_, &recorder);
  training.curve = std::move(recorder.points);
  return training;
}

PatternRows Memory::recall(const PatternRows& a) {
  const EngineLease lease(&slot_);
  const ham::DiscardOutput quiet;  // Predict's log lines
  PatternRows result{setup_.bLen, {}};
  result.values.reserve(a.rows() * static_cast<std::size_t>(setup_.bLen));
  for (std::size_t k = 0; k < a.rows(); ++k) {
    ham::Vector out{};
    ham::predictVector(rowVector(a, k, asIs), out);
    appendBits(out, setup_.bLen, result.values);
  }
  return result;
}

PatternRows Memory::recallB(const PatternRows& b) {
  const EngineLease lease(&slot_);
  PatternRows result{setup_.aLen, {}};
  for (std::size_t k = 0; k < b.rows(); ++k) {
    ham::Vector out{};
    ham::recallThresholded(ham::RecallDirection::BToA, rowVector(b, k, ham::scaledPatternValue), out);
    appendBits(out, setup_.aLen, result.values);
  }
  return result;
}

std::vector<ham::SettleOutcome> Memory::settle(const PatternRows& a) {
  const EngineLease lease(&slot_);
  std::vector<ham::SettleOutcome> outcomes;
  for (std::size_t k = 0; k < a.rows(); ++k) outcomes.push_back(ham::settle(rowVector(a, k, ham::scaledPatternValue)));
  return outcomes;
}

std::vector<ham::NoiseRow> Memory::noise(const ham::NoiseRequest& request, ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  if (trained_.empty()) throw ham::CommandError("noise needs the pairs of a training: call train first");
  return ham::noiseTable(trained_, request, progress);
}

std::vector<ham::CapacityRow> Memory::capacity(const ham::CapacityRequest& request, ham::AnalysisProgress* progress) {
  const EngineLease lease(&slot_);
  return ham::capacityTable(setup_, request, progress);
}

std::vector<std::int32_t> Memory::weights() {
  const EngineLease lease(&slot_);
  return ham::weightRows(setup_.aLen, setup_.bLen);
}

void Memory::setWeights(const std::vector<std::int32_t>& cells) {
  const EngineLease lease(&slot_);
  std::size_t k = 0;
  for (std::int32_t r = 1; r <= setup_.aLen; ++r) {
    for (std::int32_t c = 1; c <= setup_.bLen; ++c) ham::engine.matW[ham::cellIndex(r, c)] = cells[k++];
  }
  ham::engine.matrixLoaded = true;
}

}  // namespace hampa
