// The integer kernels of learning, recall and correction. They work on the
// 1-based vectors and matrices of the engine state, reach matrix cells only
// through cellIndex, and read unity, transferOption, limit and runMode from
// `engine`. Transfer option 2 selects the option-2 formulas; every other value
// takes the option-1 path. Lengths are those of the engine (0..128). A
// floating-point fault raises FloatError at the element where it happens;
// what was written before it stays written. learnIncrement, recall and
// thresholdVector take their fast integer path where it gives the same cells
// and faults, and their reference path otherwise (kernel_paths.h); so do
// learnPair and addIncrement.
#pragma once

#include <cstdint>

#include "engine/state/engine_record.h"

namespace ham {

// Outer-product learning of one pair: cell (a, b) of dest, for a = 1..aLen
// and b = 1..bLen, receives the product of a[a] and b[b] scaled back by unity
// (option 1: 0 when either element is 0). Faults with unity 0 where it divides.
void learnPair(const Vector& a, std::int32_t aLen, const Vector& b, std::int32_t bLen, Matrix& dest);

// The weight increment of a correction: cell (a, b) of dest receives the
// increment for a[a] and error[b] scaled by factor. Option 1 repeats the value
// of the cell written before when a[a] is neither 0 nor unity (the running
// value starts at 0 in every call). Faults on values beyond round's range, and
// with option 2 on unity 0.
void learnIncrement(const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                    Matrix& dest, double factor);

// The correction of a failed step: learnIncrement of a and error by factor
// into increment, then addMatrix of w and increment into w, with the cells
// and faults of those two calls.
void addIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error, std::int32_t bLen,
                  Matrix& increment, double factor);

// addIncrement, except that where the fast path covers the call it changes
// only w and returns true: increment is left as it was, and the caller owes it
// what learnIncrement of the same arguments writes (which then cannot fault).
// Otherwise it is addIncrement, and returns false.
bool addIncrementLeavingIncrement(Matrix& w, const Vector& a, std::int32_t aLen, const Vector& error,
                                  std::int32_t bLen, Matrix& increment, double factor);

// dest(r, c) := first(r, c) + second(r, c) for r = 1..rows, c = 1..cols,
// wrapping in 32 bits; dest may be first. A cell that two pairs address is
// processed once per pair.
void addMatrix(const Matrix& first, std::int32_t rows, std::int32_t cols, const Matrix& second,
               Matrix& dest);

// Recalls out[1..bLen] from a[1..aLen] through w. Option 1 sums the cells
// (a, b) of the non-zero elements of a; option 2 sums cell (b, a) times
// a[a] / unity, rounding after every term, and faults with unity 0.
void recall(const Matrix& w, std::int32_t aLen, std::int32_t bLen, const Vector& a, Vector& out);

// out[i] := unity when in[i] / unity >= limit, else 0, for i = 1..n; out may
// be in. Faults on its first element when unity is 0.
void thresholdVector(const Vector& in, Vector& out, std::int32_t n);

// True when target and recalled agree in elements 1..n. In run modes 1, 3 and
// 4 continues the results file's open line with the bit-error line and ends
// it; in every mode adds the mean of this and the previous bit error count to
// berSum and keeps this count in prevBec. Raises IoError when the results
// file fails.
bool compareExact(const Vector& target, const Vector& recalled, std::int32_t n);

// As compareExact, an element matching only when also its difference is at
// most unity x limit.
bool compareTolerant(const Vector& target, const Vector& recalled, std::int32_t n);

// recalled[i] := target[i] - recalled[i] for i = 1..n: the error vector.
void formError(const Vector& target, Vector& recalled, std::int32_t n);

}  // namespace ham
