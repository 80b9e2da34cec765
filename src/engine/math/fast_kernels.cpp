// The fast path: the kernels' cells from plain 32-bit arrays. A matrix row
// r is the run of cells from cellIndex(r, 1) on, so rows are handled as
// arrays, one after the other in the kernels' order.
#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "engine/math/arithmetic.h"
#include "engine/math/kernel_paths.h"

namespace ham::fast {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Factors up to this magnitude keep factor x E[b] within 2^62.
constexpr double kFactorBound = 0x1p31;
// Up to this magnitude unity x unity stays below 2^31, so it does not wrap.
constexpr std::int32_t kUnityBound = 46340;

// True when elements 1..n of v are all 0 or unity.
bool onlyZeroOrUnity(const Vector& v, std::int32_t n, std::int32_t unity) {
  std::uint32_t others = 0;
  for (std::int32_t i = 1; i <= n; ++i) others |= static_cast<std::uint32_t>(v[i] != 0 && v[i] != unity);
  return others == 0;
}

// Row r of m as an array: element c - 1 is cell (r, c).
const std::int32_t* rowOf(const Matrix& m, std::int32_t r) { return &m[cellIndex(r, 1)]; }
std::int32_t* rowOf(Matrix& m, std::int32_t r) { return &m[cellIndex(r, 1)]; }

}  // namespace

bool learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor) {
  const std::int32_t unity = engine.unity;
  const bool two = engine.transferOption == 2;
  if (!(std::fabs(factor) <= kFactorBound) || !onlyZeroOrUnity(a, aLen, unity)) return false;
  if (two && (unity == 0 || unity < -kUnityBound || unity > kUnityBound)) return false;
  // Every row whose A element is unity receives these cells; every row whose
  // A element is 0 receives zeros (in option 2 as (0 x e x factor) / ... = 0).
  std::array<std::int32_t, kVectorLength> unityRow;
  for (std::int32_t j = 1; j <= bLen; ++j) {
    std::int32_t& cell = unityRow[j - 1];
    if (two) {
      cell = scaledCellTwo(unity, error[j], factor, unity);
    } else {
      cell = error[j] == 0 ? 0 : roundToCell(scaledError(error[j], factor));
    }
  }
  for (std::int32_t i = 1; i <= aLen; ++i) {
    std::int32_t* row = rowOf(dest, i);
    if (a[i] == 0) {
      std::fill_n(row, bLen, 0);
    } else {
      std::copy_n(unityRow.data(), bLen, row);
    }
  }
  return true;
}

bool recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  if (&a == &out) return false;
  const std::int32_t unity = engine.unity;
  if (engine.transferOption == 2) {
    if (unity == 0 || !onlyZeroOrUnity(a, aLen, unity)) return false;
    // A[a] / unity is exactly 1 or 0, so each term adds cell (b, a) or
    // nothing, and the running sum stays an integer below 2^32 that passes
    // through the double and round unchanged apart from its wrap-around.
    std::array<std::uint32_t, kVectorLength> taken;
    for (std::int32_t i = 1; i <= aLen; ++i) taken[i - 1] = a[i] == 0 ? 0u : ~0u;
    for (std::int32_t j = 1; j <= bLen; ++j) {
      const std::int32_t* row = rowOf(w, j);
      std::uint32_t sum = 0;
      for (std::int32_t i = 0; i < aLen; ++i) sum += static_cast<std::uint32_t>(row[i]) & taken[i];
      out[j] = static_cast<std::int32_t>(sum);
    }
    return true;
  }
  // Wrap-around sums do not depend on their order: add whole rows (a, 1..bLen).
  std::array<std::uint32_t, kVectorLength> sums{};
  for (std::int32_t i = 1; i <= aLen; ++i) {
    if (a[i] == 0) continue;
    const std::int32_t* row = rowOf(w, i);
    for (std::int32_t j = 0; j < bLen; ++j) sums[j] += static_cast<std::uint32_t>(row[j]);
  }
  for (std::int32_t j = 1; j <= bLen; ++j) out[j] = static_cast<std::int32_t>(sums[j - 1]);
  return true;
}

bool thresholdVector(const Vector& in, Vector& out, std::int32_t n) {
  const std::int32_t unity = engine.unity;
  const double limit = engine.limit;
  if (unity <= 0 || !std::isfinite(limit)) return false;
  // n / unity never falls as n grows, so the elements that reach the limit
  // are those from the least such n up. That n is ceil(limit x unity) unless
  // the quotient's rounding decides otherwise: check it with the very test of
  // the reference path. Past kMax no element reaches the limit: compare with
  // kMax and give 0.
  const long double guess = std::ceil(static_cast<long double>(limit) * unity);
  const auto least =
      static_cast<std::int64_t>(std::clamp(guess, static_cast<long double>(kMin), kMax + 1.0L));
  if (least <= kMax && !reachesLimit(static_cast<std::int32_t>(least), unity, limit)) return false;
  if (least > kMin && reachesLimit(static_cast<std::int32_t>(least - 1), unity, limit)) return false;
  const std::int32_t reached = least > kMax ? 0 : unity;
  const auto from = static_cast<std::int32_t>(std::min<std::int64_t>(least, kMax));
  for (std::int32_t i = 1; i <= n; ++i) out[i] = in[i] >= from ? reached : 0;
  return true;
}

}  // namespace ham::fast
