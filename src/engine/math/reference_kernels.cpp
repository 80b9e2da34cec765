// The reference path: every cell in the engine's extended-precision
// arithmetic, in the kernels' visiting order, faulting at the cell where a
// fault happens.
#include "engine/math/arithmetic.h"
#include "engine/math/kernel_paths.h"

namespace ham::reference {
namespace {

// Option 1: unity stands for 1, so the product is scaled back once.
std::int32_t learnedCellOne(std::int32_t a, std::int32_t b) {
  // Tested before the division, so a pair with a zero element gives 0 and cannot fault here even
  // with unity 0.
  if (a == 0 || b == 0) return 0;
  // The product wraps in 32 bits before it is divided, and the quotient is narrowed to double
  // before it is rounded. With unity 10, the elements 10 and 10 give 100 / 10 = 10.
  const double q = heldAsDouble(divideReal(wrapMul(a, b), engine.unity));
  return roundToCell(q);
}

}  // namespace

void learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest) {
  const bool two = engine.transferOption == 2;
  for (std::int32_t i = 1; i <= aLen; ++i) {
    for (std::int32_t j = 1; j <= bLen; ++j) {
      // The stride is engine.aLen, so with aLen 2 and bLen 3 the pairs (1, 3) and (2, 1) both
      // address cell 3. The later write stays, which makes the visiting order part of the result.
      dest[cellIndex(i, j)] = two ? scaledCellTwo(a[i], b[j], 1.0, engine.unity) : learnedCellOne(a[i], b[j]);
    }
  }
}

void learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor) {
  const std::int32_t unity = engine.unity;
  if (engine.transferOption == 2) {
    for (std::int32_t i = 1; i <= aLen; ++i) {
      for (std::int32_t j = 1; j <= bLen; ++j) {
        dest[cellIndex(i, j)] = scaledCellTwo(a[i], error[j], factor, unity);
      }
    }
    return;
  }
  // Carries over from cell to cell and from row to row. With errors 4, 0, 6, a row whose a[i] is
  // neither 0 nor unity writes the carried value, then 0, then 0.
  double running = 0.0;
  for (std::int32_t i = 1; i <= aLen; ++i) {
    for (std::int32_t j = 1; j <= bLen; ++j) {
      if (a[i] == 0 || error[j] == 0) {
        running = 0.0;
      } else if (a[i] == unity) {
        running = scaledError(error[j], factor);
      }
      dest[cellIndex(i, j)] = roundToCell(running);
    }
  }
}

void recallThrough(const Matrix& w, CellOrder order, std::int32_t inLen, std::int32_t outLen, const Vector& in,
                   Vector& out) {
  const auto cell = [order](std::int32_t input, std::int32_t output) {
    // With aLen 4, input 1 and output 2 address cell 2 by InputRows and cell 5 by OutputRows.
    return order == CellOrder::InputRows ? cellIndex(input, output) : cellIndex(output, input);
  };
  if (engine.transferOption == 2) {
    const long double unity = engine.unity;
    for (std::int32_t k = 1; k <= outLen; ++k) {
      out[k] = 0;
      for (std::int32_t i = 1; i <= inLen; ++i) {
        const long double term = w[cell(i, k)] * divideReal(in[i], unity) + out[k];
        out[k] = roundToCell(heldAsDouble(term));
      }
    }
    return;
  }
  for (std::int32_t k = 1; k <= outLen; ++k) {
    // Cleared before the inputs are read, so out must not be the same vector as in.
    out[k] = 0;
    for (std::int32_t i = 1; i <= inLen; ++i) {
      if (in[i] != 0) out[k] = wrapAdd(out[k], w[cell(i, k)]);
    }
  }
}

void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  // Option 2 reads the cell (b, a) where option 1 reads (a, b).
  recallThrough(w, engine.transferOption == 2 ? CellOrder::OutputRows : CellOrder::InputRows, aLen, bLen, a, out);
}

void thresholdVector(const Vector& in, Vector& out, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) {
    out[i] = reachesLimit(in[i], engine.unity, engine.limit) ? engine.unity : 0;
  }
}

}  // namespace ham::reference
