// The fast path: the kernels' cells from plain 32-bit arrays. A matrix row
// r is the run of cells from cellIndex(r, 1) on, so rows are handled as
// arrays, one after the other in the kernels' order. Where a row is chosen by
// its A element, the loops run over the list of the chosen rows rather than
// branch on every element, and rows are filled through masks.
#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <limits>

#include "engine/math/arithmetic.h"
#include "engine/math/kernel_paths.h"

// On x86-64 ELF systems the loops below are also built for AVX2, chosen at
// start by what the processor has: whole-row integer work in twice the
// width, with the very same results.
#if defined(__GNUC__) && !defined(__clang__) && defined(__x86_64__) && defined(__ELF__)
#define HAM_WIDE_VECTORS __attribute__((target_clones("avx2", "default")))
#else
#define HAM_WIDE_VECTORS
#endif

namespace ham::fast {
namespace {

constexpr std::int32_t kMin = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();

// Factors up to this magnitude keep factor x E[b] within 2^62.
constexpr double kFactorBound = 0x1p31;
// Up to this magnitude unity x unity stays below 2^31, so it does not wrap.
constexpr std::int32_t kUnityBound = 46340;

using Row = std::array<std::int32_t, kVectorLength>;

bool unityWithinBound(std::int32_t unity) { return unity != 0 && unity >= -kUnityBound && unity <= kUnityBound; }

// True when elements 1..n of v are all 0 or unity.
bool onlyZeroOrUnity(const Vector& v, std::int32_t n, std::int32_t unity) {
  std::uint32_t others = 0;
  for (std::int32_t i = 1; i <= n; ++i) others |= static_cast<std::uint32_t>(v[i] != 0 && v[i] != unity);
  return others == 0;
}

// True when elements 1..n of v are all 0, unity or -unity.
bool onlyZeroOrPlusMinusUnity(const Vector& v, std::int32_t n, std::int32_t unity) {
  std::uint32_t others = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    others |= static_cast<std::uint32_t>(v[i] != 0 && v[i] != unity && v[i] != wrapNeg(unity));
  }
  return others == 0;
}

// The numbers of the elements 1..n of v that are not 0, in order, into
// rows[0..]; returns how many.
std::int32_t setElements(const Vector& v, std::int32_t n, Row& rows) {
  std::int32_t count = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    rows[count] = i;
    count += v[i] != 0 ? 1 : 0;
  }
  return count;
}

// Row r of m as an array: element c - 1 is cell (r, c).
const std::int32_t* rowOf(const Matrix& m, std::int32_t r) { return &m[cellIndex(r, 1)]; }
std::int32_t* rowOf(Matrix& m, std::int32_t r) { return &m[cellIndex(r, 1)]; }

// The cells of the increment's rows whose A element is unity, into row, when
// the fast path covers a, unity and factor; false, with nothing computed,
// when it does not. Every row whose A element is 0 receives zeros (in option
// 2 as (0 x e x factor) / ... = 0).
bool unityIncrementRow(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen, double factor,
                       Row& row) {
  const std::int32_t unity = engine.unity;
  const bool two = engine.transferOption == 2;
  if (!(std::fabs(factor) <= kFactorBound) || !onlyZeroOrUnity(a, aLen, unity)) return false;
  if (two && !unityWithinBound(unity)) return false;
  // Within these bounds no cell can fault, so cells may be computed in any
  // order. An error of 0 gives 0 in both options; errors are mostly 0, unity
  // and -unity, whose two cells are computed once and then chosen by masks.
  const auto cellOf = [&](std::int32_t e) {
    return two ? scaledCellTwo(unity, e, factor, unity) : roundToCell(scaledError(e, factor));
  };
  const std::int32_t minus = wrapNeg(unity);
  std::uint32_t others = 0;
  for (std::int32_t j = 1; j <= bLen; ++j) {
    others |= static_cast<std::uint32_t>(error[j] != 0 && error[j] != unity && error[j] != minus);
  }
  if (others != 0) {
    for (std::int32_t j = 1; j <= bLen; ++j) row[j - 1] = error[j] == 0 ? 0 : cellOf(error[j]);
    return true;
  }
  // A run corrects with one unity, option and factor throughout: the two
  // cells of the last call are kept (the engine is one record per process,
  // so are these).
  static struct {
    std::int32_t unity = 0;
    bool two = false;
    double factor = 0.0;
    bool made = false;
    std::int32_t plusCell = 0;
    std::int32_t minusCell = 0;
  } last;
  if (!last.made || unity != last.unity || two != last.two ||
      std::bit_cast<std::uint64_t>(factor) != std::bit_cast<std::uint64_t>(last.factor)) {
    last = {unity, two, factor, true, cellOf(unity), cellOf(minus)};
  }
  const std::int32_t plusCell = last.plusCell;
  const std::int32_t minusCell = last.minusCell;
  for (std::int32_t j = 1; j <= bLen; ++j) {
    const std::int32_t e = error[j];
    row[j - 1] = (plusCell & -static_cast<std::int32_t>(e == unity)) |
                 (minusCell & -static_cast<std::int32_t>(e == minus));
  }
  return true;
}

// Rows 1..aLen of dest: unityRow where the A element is not 0, zeros where it
// is, in the order learnIncrement writes them.
void writeIncrement(const Vector& a, std::int32_t aLen, const Row& unityRow, std::int32_t bLen, Matrix& dest) {
  for (std::int32_t i = 1; i <= aLen; ++i) {
    const std::int32_t mask = a[i] == 0 ? 0 : -1;
    std::int32_t* __restrict row = rowOf(dest, i);
    for (std::int32_t j = 0; j < bLen; ++j) row[j] = unityRow[j] & mask;
  }
}

}  // namespace

HAM_WIDE_VECTORS
bool learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest) {
  const std::int32_t unity = engine.unity;
  if (!unityWithinBound(unity) || !onlyZeroOrPlusMinusUnity(a, aLen, unity) ||
      !onlyZeroOrPlusMinusUnity(b, bLen, unity)) {
    return false;
  }
  // With a = s x unity (s = -1, 0 or 1) each cell is a x b / unity = s x b in
  // both options: every step in between is exact and far from a fault.
  Row bRow;
  std::copy_n(&b[1], bLen, bRow.begin());
  for (std::int32_t i = 1; i <= aLen; ++i) {
    const std::int32_t sign = a[i] / unity;
    std::int32_t* __restrict row = rowOf(dest, i);
    for (std::int32_t j = 0; j < bLen; ++j) row[j] = sign * bRow[j];
  }
  return true;
}

bool learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor) {
  Row unityRow;
  if (!unityIncrementRow(a, aLen, error, bLen, factor, unityRow)) return false;
  writeIncrement(a, aLen, unityRow, bLen, dest);
  return true;
}

HAM_WIDE_VECTORS
bool addIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                  Matrix& increment, double factor, IncrementBlock block) {
  if (&w == &increment || (aLen > 1 && bLen > engine.aLen)) return false;
  Row unityRow;
  if (!unityIncrementRow(a, aLen, error, bLen, factor, unityRow)) return false;
  if (block == IncrementBlock::Written) writeIncrement(a, aLen, unityRow, bLen, increment);
  // The rows do not overlap, so every cell gains its increment once, and the
  // rows whose A element is 0 gain zeros: only the others change.
  Row rows;
  const std::int32_t count = setElements(a, aLen, rows);
  for (std::int32_t k = 0; k < count; ++k) {
    std::int32_t* __restrict row = rowOf(w, rows[k]);
    for (std::int32_t j = 0; j < bLen; ++j) row[j] = wrapAdd(row[j], unityRow[j]);
  }
  return true;
}

HAM_WIDE_VECTORS
bool recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  if (&a == &out) return false;
  const std::int32_t unity = engine.unity;
  std::array<std::uint32_t, kVectorLength> sums;  // elements 0..bLen - 1 are written below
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
      sums[j - 1] = sum;
    }
  } else {
    // Wrap-around sums do not depend on their order: add the rows (a, 1..bLen)
    // of the set elements, eight columns at a time so that the eight sums
    // stay in registers, then the last columns one by one.
    constexpr std::int32_t kBlock = 8;
    Row rows;
    const std::int32_t count = setElements(a, aLen, rows);
    std::array<const std::int32_t*, kVectorLength> starts;
    for (std::int32_t k = 0; k < count; ++k) starts[k] = rowOf(w, rows[k]);
    std::int32_t j0 = 0;
    for (; j0 + kBlock <= bLen; j0 += kBlock) {
      std::array<std::uint32_t, kBlock> block{};
      for (std::int32_t k = 0; k < count; ++k) {
        const std::int32_t* row = starts[k] + j0;
        for (std::int32_t t = 0; t < kBlock; ++t) block[t] += static_cast<std::uint32_t>(row[t]);
      }
      std::copy(block.begin(), block.end(), &sums[j0]);
    }
    for (; j0 < bLen; ++j0) {
      std::uint32_t sum = 0;
      for (std::int32_t k = 0; k < count; ++k) sum += static_cast<std::uint32_t>(starts[k][j0]);
      sums[j0] = sum;
    }
  }
  for (std::int32_t j = 1; j <= bLen; ++j) out[j] = static_cast<std::int32_t>(sums[j - 1]);
  return true;
}

bool thresholdVector(const Vector& in, Vector& out, std::int32_t n) {
  const std::int32_t unity = engine.unity;
  const double limit = engine.limit;
  if (unity <= 0 || !std::isfinite(limit)) return false;
  // A run thresholds with one unity and limit throughout: the threshold of
  // the last pair is kept (the engine is one record per process, so is this).
  static struct {
    std::int32_t unity = 0;
    double limit = 0.0;
    bool covered = false;
    std::int32_t from = 0;
    std::int32_t reached = 0;
  } last;
  if (unity != last.unity || std::bit_cast<std::uint64_t>(limit) != std::bit_cast<std::uint64_t>(last.limit)) {
    last.unity = unity;
    last.limit = limit;
    // n / unity never falls as n grows, so the elements that reach the limit
    // are those from the least such n up. That n is ceil(limit x unity)
    // unless the quotient's rounding decides otherwise: check it with the
    // very test of the reference path. Past kMax no element reaches the
    // limit: compare with kMax and give 0.
    const long double guess = std::ceil(static_cast<long double>(limit) * unity);
    const auto least =
        static_cast<std::int64_t>(std::clamp(guess, static_cast<long double>(kMin), kMax + 1.0L));
    last.covered = !(least <= kMax && !reachesLimit(static_cast<std::int32_t>(least), unity, limit)) &&
                   !(least > kMin && reachesLimit(static_cast<std::int32_t>(least - 1), unity, limit));
    last.reached = least > kMax ? 0 : unity;
    last.from = static_cast<std::int32_t>(std::min<std::int64_t>(least, kMax));
  }
  if (!last.covered) return false;
  for (std::int32_t i = 1; i <= n; ++i) out[i] = in[i] >= last.from ? last.reached : 0;
  return true;
}

}  // namespace ham::fast
