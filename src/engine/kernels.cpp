/*
 * Learns, recalls, thresholds and compares pattern pairs held in 1-based vectors and matrices
 * addressed through cellIndex. The caller's arrays link the steps: recall fills a vector that
 * thresholdVector can cut to 0 or unity, formError turns it into an error, learnIncrement turns
 * that into a block of cells, and addMatrix adds the block to a matrix. Scaling, option and limit
 * come from the shared engine record, and both comparisons also write their error counts back to
 * it. Integer steps wrap, while a real step that faults raises FloatError and leaves the cells
 * already written as they are.
 */
#include "engine/kernels.h"

#include "engine/arithmetic.h"
#include "engine/run_mode.h"
#include "output/formats.h"
#include "output/stop.h"
#include "output/text_file.h"

namespace ham {
namespace {

bool optionTwo() { return engine.transferOption == 2; }

// Option 1: unity stands for 1, so the product is scaled back once.
std::int32_t learnedCellOne(std::int32_t a, std::int32_t b) {
  // Returning before the division keeps a zero element from faulting when unity is 0. Otherwise,
  // with unity 10, 10 and -10 give -100 / 10 = -10.
  if (a == 0 || b == 0) return 0;
  const double q = heldAsDouble(divideReal(wrapMul(a, b), engine.unity));
  return roundToCell(q);
}

// Option 2: the product scaled back twice, then up by unity again.
std::int32_t learnedCellTwo(std::int32_t a, std::int32_t b) {
  const double q = heldAsDouble(divideReal(wrapMul(a, b), wrapMul(engine.unity, engine.unity)));
  return roundToCell(static_cast<long double>(engine.unity) * q);
}

// The shared tail of both comparisons: the bit-error line in the run modes
// that report, then the BER bookkeeping.
bool finishComparison(bool ok, std::int32_t bec) {
  // Written before the bookkeeping below, so the BER shown does not yet include this comparison.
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
  // Averages this count with the previous one, in reals so that a half survives: 2 after 1 adds
  // 1.5 to berSum.
  const long double meanBec = static_cast<long double>(wrapAdd(bec, engine.prevBec)) / 2;
  engine.berSum = heldAsDouble(engine.berSum + meanBec);
  engine.prevBec = bec;
  return ok;
}

}  // namespace

void learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest) {
  const bool two = optionTwo();
  for (std::int32_t i = 1; i <= aLen; ++i) {
    for (std::int32_t j = 1; j <= bLen; ++j) {
      dest[cellIndex(i, j)] = two ? learnedCellTwo(a[i], b[j]) : learnedCellOne(a[i], b[j]);
    }
  }
}

void learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor) {
  const std::int32_t unity = engine.unity;
  if (optionTwo()) {
    const std::int32_t unitySquared = wrapMul(unity, unity);
    for (std::int32_t i = 1; i <= aLen; ++i) {
      for (std::int32_t j = 1; j <= bLen; ++j) {
        const long double scaled = static_cast<long double>(wrapMul(a[i], error[j])) * factor;
        const double q = heldAsDouble(divideReal(scaled, unitySquared));
        dest[cellIndex(i, j)] = roundToCell(static_cast<long double>(unity) * q);
      }
    }
    return;
  }
  // running outlives each cell and row: an A element that is neither 0 nor unity, with a non-zero
  // error, repeats the value the previous cell left. The loop order therefore affects the result.
  double running = 0.0;
  for (std::int32_t i = 1; i <= aLen; ++i) {
    for (std::int32_t j = 1; j <= bLen; ++j) {
      if (a[i] == 0 || error[j] == 0) {
        running = 0.0;
      } else if (a[i] == unity) {
        running = heldAsDouble(static_cast<long double>(factor) * error[j]);
      }
      dest[cellIndex(i, j)] = roundToCell(running);
    }
  }
}

void addMatrix(const Matrix& first, std::int32_t rows, std::int32_t cols, const Matrix& second,
               Matrix& dest) {
  for (std::int32_t r = 1; r <= rows; ++r) {
    for (std::int32_t c = 1; c <= cols; ++c) {
      const std::int32_t k = cellIndex(r, c);
      // With dest as first this adds in place. If cols exceeds the stride of cellIndex, rows
      // overlap and a shared cell can gain its addend more than once.
      dest[k] = wrapAdd(first[k], second[k]);
    }
  }
}

void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out) {
  if (optionTwo()) {
    const long double unity = engine.unity;
    for (std::int32_t j = 1; j <= bLen; ++j) {
      out[j] = 0;
      for (std::int32_t i = 1; i <= aLen; ++i) {
        // Option 2 takes cell (j, i), where option 1 below takes (i, j). Rounding follows every
        // term, so fractions never accumulate across terms.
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
  const long double unity = engine.unity;
  for (std::int32_t i = 1; i <= n; ++i) {
    // With unity 10 and limit 0.5, an input of 5 gives 10 and 4 gives 0.
    out[i] = divideReal(in[i], unity) >= engine.limit ? engine.unity : 0;
  }
}

bool compareExact(const Vector& target, const Vector& recalled, std::int32_t n) {
  bool ok = true;
  std::int32_t bec = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    if (!(wrapAbs(wrapSub(target[i], recalled[i])) < 1)) {
      ok = false;
      bec = wrapAdd(bec, 1);
    }
  }
  return finishComparison(ok, bec);
}

bool compareTolerant(const Vector& target, const Vector& recalled, std::int32_t n) {
  const long double tolerance = static_cast<long double>(engine.unity) * engine.limit;
  bool ok = true;
  std::int32_t bec = 0;
  for (std::int32_t i = 1; i <= n; ++i) {
    const std::int32_t difference = wrapAbs(wrapSub(target[i], recalled[i]));
    if (!(difference < 1 && difference <= tolerance)) {
      ok = false;
      bec = wrapAdd(bec, 1);
    }
  }
  return finishComparison(ok, bec);
}

void formError(const Vector& target, Vector& recalled, std::int32_t n) {
  // Overwrites recalled, so a comparison that needs the recalled values must run first.
  for (std::int32_t i = 1; i <= n; ++i) recalled[i] = wrapSub(target[i], recalled[i]);
}

}  // namespace ham
