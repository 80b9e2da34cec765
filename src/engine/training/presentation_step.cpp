#include "engine/training/presentation_step.h"

#include <algorithm>
#include <cmath>

#include "engine/math/arithmetic.h"
#include "engine/math/kernels.h"
#include "engine/state/run_mode.h"
#include "engine/training/reports.h"
#include "output/discard.h"
#include "output/formats.h"
#include "output/log_channel.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {
namespace {

// The exponential term where n / unity reaches 15 or more, and the factor of
// unity where it reaches -15 or less.
constexpr long double kTermAtUpperBound = 3260000.0L;
constexpr long double kTermFactorAtLowerBound = 3.05e-7L;
// Closer than this to the pole at e = 1 the gain is unity x 10000.
constexpr long double kPoleDistance = 1e-4L;
constexpr long double kGainAtPole = 10000.0L;

}  // namespace

DeferredIncrements::~DeferredIncrements() {
  // The fast path took this correction, so learning it again takes the fast
  // path too and cannot fault.
  if (owed_) learnIncrement(a_, aLen_, error_, bLen_, engine.matSum, factor_);
}

void DeferredIncrements::correct(Matrix& w, const Vector& a, const Vector& error, std::int32_t aLen,
                                 std::int32_t bLen) {
  // A correction off the fast path writes matSum itself (or faults midway,
  // leaving what it wrote): nothing is owed then.
  owed_ = false;
  if (!addIncrementLeavingIncrement(w, a, aLen, error, bLen, engine.matSum, engine.beta)) return;
  std::copy_n(&a[1], std::max(aLen, 0), &a_[1]);
  std::copy_n(&error[1], std::max(bLen, 0), &error_[1]);
  aLen_ = aLen;
  bLen_ = bLen;
  factor_ = engine.beta;
  owed_ = true;
}

TransferredValue transferElement(std::int32_t n) {
  const long double unity = engine.unity;
  const long double d = divideReal(n, unity);
  double e;
  if (d >= 15) {
    e = heldAsDouble(unity * kTermAtUpperBound);
  } else if (d > -15) {
    e = heldAsDouble(std::exp(divideReal(wrapNeg(n), unity)));
  } else {
    e = heldAsDouble(unity * kTermFactorAtLowerBound);
  }
  const long double distance = 1.0L - e;
  const double gain = std::fabs(distance) < kPoleDistance ? heldAsDouble(unity * kGainAtPole)
                                                          : heldAsDouble(divideReal(1.0L, distance));
  return {roundToCell(unity * gain), gain};
}

void correctWeights(Matrix& w, const Vector& a, const Vector& error, std::int32_t aLen,
                    std::int32_t bLen) {
  addIncrement(w, a, aLen, error, bLen, engine.matSum, engine.beta);
}

bool presentPair(const Vector& a, const Vector& target, std::int32_t aLen, std::int32_t bLen,
                 Matrix& w, DeferredIncrements* deferred) {
  const bool two = engine.transferOption == 2;
  recall(w, aLen, bLen, a, engine.netB);
  if (two) {
    double lastGain = 0.0;
    for (std::int32_t i = 1; i <= bLen; ++i) {
      const TransferredValue transferred = transferElement(engine.netB[i]);
      engine.netB[i] = transferred.value;
      lastGain = transferred.gain;
    }
    if (!outputDiscarded()) {
      memoAppend(" ");
      memoAppend(fixedText(lastGain, 7, 3));
      memoAppend(" ");
    }
  } else {
    thresholdVector(engine.netB, engine.outB, bLen);
  }
  Vector& recalled = two ? engine.netB : engine.outB;
  const bool ok = two ? compareTolerant(target, recalled, bLen) : compareExact(target, recalled, bLen);
  if (writesStepVectors(engine.runMode)) {
    resultsFile.writeText("B CAL= ");
    fileVector(recalled, bLen);
    memoAppend("B CAL = ");
    logVector(recalled, bLen);
  }
  if (!ok) {
    formError(target, recalled, bLen);
    if (two) {
      memoAppend("Error = ");
      logVector(recalled, bLen);
    }
    if (deferred != nullptr) {
      deferred->correct(w, a, recalled, aLen, bLen);
    } else {
      correctWeights(w, a, recalled, aLen, bLen);
    }
  }
  memoLine(" ");
  splitMatrix(w, aLen, bLen);
  return ok;
}

}  // namespace ham
