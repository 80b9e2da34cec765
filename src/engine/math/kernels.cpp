#include "engine/math/kernels.h"

#include <limits>

#include "engine/math/arithmetic.h"
#include "engine/math/kernel_paths.h"
#include "engine/state/run_mode.h"
#include "output/formats.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();

// d[c] := f[c] + s[c] for c = 0..n-1, wrapping in 32 bits; d may be f or s.
void addRow(const std::int32_t* f, const std::int32_t* s, std::int32_t* d, std::int32_t n) {
  for (std::int32_t c = 0; c < n; ++c) d[c] = wrapAdd(f[c], s[c]);
}

// How many of elements 1..n of target and recalled do not match. An element
// can match only when |difference| < 1 in 32 bits, that is when the
// difference is 0 or 2^31 (whose absolute value stays the least int); it then
// matches when zeroWithin or minWithin, the tolerance test of that absolute
// value, holds.
std::int32_t mismatches(const Vector& target, const Vector& recalled, std::int32_t n, bool zeroWithin,
                        bool minWithin) {
  const std::uint32_t zeroMatches = zeroWithin ? 1u : 0u;
  const std::uint32_t minMatches = minWithin ? 1u : 0u;
  std::uint32_t count = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t difference = wrapSub(target[i], recalled[i]);
    const std::uint32_t matches = (static_cast<std::uint32_t>(difference == 0) & zeroMatches) |
                                  (static_cast<std::uint32_t>(difference == kMin) & minMatches);
    count += 1u - matches;
  }
  return static_cast<std::int32_t>(count);
}

// The shared tail of both comparisons: the bit-error line in the run modes
// that report, then the BER bookkeeping.
bool finishComparison(bool ok, std::int32_t bec) {
  if (writesStepLines(engine.runMode)) {
    resultsFile.writeText(" BEC = ");
    writeInt(resultsFile, bec, 6);
    resultsFile.writeChar(' ');
    resultsFile.writeText(" BER = ");
    writeReal(resultsFile, engine.berSum, 8, 1);
    resultsFile.writeChar(' ');
    resultsFile.writeText("RESULT =");
    writeBool(resultsFile, ok);
    resultsFile.writeLine();
  }
  const long double meanBec = static_cast<long double>(wrapAdd(bec, engine.prevBec)) / 2;
  engine.berSum = heldAsDouble(engine.berSum + meanBec);
  engine.prevBec = bec;
  return ok;
}

// addIncrement as its two steps: learnIncrement, then addMatrix.
void addIncrementStepwise(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                          Matrix& increment, double factor) {
  learnIncrement(a, aLen, error, bLen, increment, factor);
  addMatrix(w, aLen, bLen, increment, w);
}

}  // namespace

void learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest) {
  if (!fast::learnPair(a, aLen, b, bLen, dest)) reference::learnPair(a, aLen, b, bLen, dest);
}

void learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor) {
  if (!fast::learnIncrement(a, aLen, error, bLen, dest, factor)) {
    reference::learnIncrement(a, aLen, error, bLen, dest, factor);
  }
}

void addIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                  Matrix& increment, double factor) {
  if (!fast::addIncrement(w, a, aLen, error, bLen, increment, factor)) {
    addIncrementStepwise(w, a, aLen, error, bLen, increment, factor);
  }
}

bool addIncrementLeavingIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error,
                                  std::int32_t bLen, Matrix& increment, double factor) {
  if (fast::addIncrement(w, a, aLen, error, bLen, increment, factor, fast::IncrementBlock::Left)) return true;
  addIncrementStepwise(w, a, aLen, error, bLen, increment, factor);
  return false;
}

void addMatrix(const Matrix& first, std::int32_t rows, std::int32_t cols, const Matrix& second,
               Matrix& dest) {
  // The cells of one row all differ, so a row is one plain loop; rows follow
  // in order, so a cell that two rows share is processed once for each.
  for (std::int32_t r = 1; r <= rows; ++r) {
    const std::int32_t k = cellIndex(r, 1);
    addRow(&first[k], &second[k], &dest[k], cols);
  }
}

void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  if (!fast::recall(w, aLen, bLen, a, out)) reference::recall(w, aLen, bLen, a, out);
}

void thresholdVector(const Vector& in, Vector& out, std::int32_t n) {
  if (!fast::thresholdVector(in, out, n)) reference::thresholdVector(in, out, n);
}

bool compareExact(const Vector& target, const Vector& recalled, std::int32_t n) {
  const std::int32_t bec = mismatches(target, recalled, n, true, true);
  return finishComparison(bec == 0, bec);
}

bool compareTolerant(const Vector& target, const Vector& recalled, std::int32_t n) {
  const long double tolerance = static_cast<long double>(engine.unity) * engine.limit;
  const std::int32_t bec = mismatches(target, recalled, n, 0 <= tolerance, kMin <= tolerance);
  return finishComparison(bec == 0, bec);
}

void formError(const Vector& target, Vector& recalled, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) recalled[i] = wrapSub(target[i], recalled[i]);
}

}  // namespace ham
