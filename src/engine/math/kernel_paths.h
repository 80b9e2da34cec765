// The two paths of the kernels that compute with reals. The reference path
// evaluates every cell as the engine's arithmetic states it, in extended
// precision with its faults. The fast path gives the same cells from plain
// 32-bit arrays in loops the compiler vectorises; where it cannot guarantee
// that (an input it does not cover, a value that could fault or leave the
// range where both agree) it returns false having written nothing, and the
// kernel takes the reference path. Arguments and effects are those of the
// kernels of the same name in kernels.h; addIncrement's reference path is
// learnIncrement followed by addMatrix.
#pragma once

#include <cstdint>

#include "engine/math/arithmetic.h"
#include "engine/state/engine_record.h"

namespace ham {

// Option 1's running value for an error element e that is not 0, when the A
// element is unity: factor x e, held as a double. Faults on overflow.
inline double scaledError(std::int32_t e, double factor) {
  return heldAsDouble(static_cast<long double>(factor) * e);
}

// Option 2's cell for a and e scaled by factor (1 in learning):
// (a x e x factor) / (unity x unity), held as a double, times unity, rounded.
// Faults as its steps do: on unity x unity = 0, overflow, or round's range.
inline std::int32_t scaledCellTwo(std::int32_t a, std::int32_t e, double factor, std::int32_t unity) {
  const long double scaled = static_cast<long double>(wrapMul(a, e)) * factor;
  const double q = heldAsDouble(divideReal(scaled, wrapMul(unity, unity)));
  return roundToCell(static_cast<long double>(unity) * q);
}

// True when n / unity, a real quotient, reaches limit. Faults when unity is 0.
inline bool reachesLimit(std::int32_t n, std::int32_t unity, double limit) {
  return divideReal(n, unity) >= limit;
}

namespace reference {

void learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest);
void learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor);
void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out);
void thresholdVector(const Vector& in, Vector& out, std::int32_t n);

// Where recallThrough finds the cell that links input element i to output
// element k: at cellIndex(i, k) or at cellIndex(k, i).
enum class CellOrder { InputRows, OutputRows };

// out[1..outLen] recalled from in[1..inLen] through w as recall does (option
// 1 sums the cells of the non-zero inputs, option 2 sums cell times input /
// unity rounding after every term), with the cells found by order: recall
// from either side of the matrix. Faults as recall.
void recallThrough(const Matrix& w, CellOrder order, std::int32_t inLen, std::int32_t outLen, const Vector& in,
                   Vector& out);

}  // namespace reference

namespace fast {

// Covers A and B elements that are all 0, unity or -unity, with unity between
// -46340 and 46340, not 0: every cell is then exactly 0, unity or -unity.
bool learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest);

// Covers A elements that are all 0 or unity, and factors of magnitude at most
// 2^31 (with option 2 also unity between -46340 and 46340, not 0): every
// value then stays far inside the range of round.
bool learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor);

// Covers what learnIncrement covers, where the rows of the block do not
// overlap (bLen at most the stride of cellIndex, or one row) and w is not
// increment: every cell of w then gains its increment once. With
// IncrementBlock::Left, increment is left as it was.
enum class IncrementBlock { Written, Left };
bool addIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                  Matrix& increment, double factor, IncrementBlock block = IncrementBlock::Written);

// Option 1: every input but out being a. Option 2: A elements that are all
// 0 or unity, unity not 0, where every term is an exact integer sum.
bool recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out);

// Covers a positive unity and a finite limit: the elements that reach the
// limit are then exactly those from one integer threshold up, found from
// limit x unity and checked with the reference's own test.
bool thresholdVector(const Vector& in, Vector& out, std::int32_t n);

}  // namespace fast
}  // namespace ham
