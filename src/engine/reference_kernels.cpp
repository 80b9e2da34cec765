// The reference path: every cell in the engine's extended-precision
// arithmetic, in the kernels' visiting order, faulting at the cell where a
// fault happens.
#include "engine/arithmetic.h"
#include "engine/kernel_paths.h"

namespace ham::reference {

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
  // Survives the change of row: with unity 10 and a = {10, 5}, row 2 repeats what row 1 wrote last
  // until a zero error resets it to 0.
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

void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  if (engine.transferOption == 2) {
    const long double unity = engine.unity;
    for (std::int32_t j = 1; j <= bLen; ++j) {
      // Cleared before a is read, so out must not be the same vector as a.
      out[j] = 0;
      for (std::int32_t i = 1; i <= aLen; ++i) {
        // Each partial sum is rounded before the next term is added: weight 2 and input 2 with
        // unity 10 add 0.4, so three such terms leave 0, not 1. The division runs for a zero input
        // too, so unity 0 faults here.
        const long double term = w[cellIndex(j, i)] * divideReal(a[i], unity) + out[j];
        out[j] = roundToCell(heldAsDouble(term));
      }
    }
    return;
  }
  for (std::int32_t j = 1; j <= bLen; ++j) {
    out[j] = 0;
    for (std::int32_t i = 1; i <= aLen; ++i) {
      if (a[i] != 0) out[j] = wrapAdd(out[j], w[cellIndex(i, j)]);
    }
  }
}

void thresholdVector(const Vector& in, Vector& out, std::int32_t n) {
  for (std::int32_t i = 1; i <= n; ++i) {
    // in[i] is read before out[i] is written, so both may be one vector.
    out[i] = reachesLimit(in[i], engine.unity, engine.limit) ? engine.unity : 0;
  }
}

}  // namespace ham::reference
