// The engine's arithmetic: 32-bit integers that wrap around, reals evaluated
// in the 80-bit extended format (long double), values rounded to double where
// a formula holds them as doubles, and rounding to integers with halves to
// even. A floating-point fault raises FloatError at once; no NaN or infinity
// is ever handed on. Everything here is inline: it runs in the kernels' loops.
#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

namespace ham {

static_assert(std::numeric_limits<long double>::digits == 64,
              "the engine computes in the 80-bit extended format");

// Raises FloatError "Invalid floating point operation".
[[noreturn]] void raiseInvalidOperation();
// Raises FloatError "Floating point division by zero".
[[noreturn]] void raiseDivisionByZero();
// Raises FloatError "Floating point overflow".
[[noreturn]] void raiseOverflow();

// a + b, a - b, a x b and -a, kept to their low 32 bits; never traps.
inline std::int32_t wrapAdd(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapSub(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) - static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapMul(std::int32_t a, std::int32_t b) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}
inline std::int32_t wrapNeg(std::int32_t a) {
  return static_cast<std::int32_t>(0u - static_cast<std::uint32_t>(a));
}
// |a| in 32 bits: the most negative value stays itself.
inline std::int32_t wrapAbs(std::int32_t a) { return a < 0 ? wrapNeg(a) : a; }

// The low 32 bits of a 64-bit integer.
inline std::int32_t low32(std::int64_t value) {
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(static_cast<std::uint64_t>(value)));
}

// num / den in extended precision. Raises the invalid operation for 0 / 0 and
// the division by zero for any other value divided by 0.
inline long double divideReal(long double num, long double den) {
  if (den == 0) {
    if (num == 0 || std::isnan(num)) raiseInvalidOperation();
    raiseDivisionByZero();
  }
  return num / den;
}

// x rounded to double precision (to nearest, ties to even). Raises the
// overflow when x is beyond the range of a double, the invalid operation
// when x is not a number.
inline double heldAsDouble(long double x) {
  // Half an ulp above the largest double: from here on x rounds to infinity.
  constexpr long double kOverflowFrom = 0x1.fffffffffffff8p1023L;
  if (!(std::fabs(x) < kOverflowFrom)) {
    if (std::isnan(x)) raiseInvalidOperation();
    raiseOverflow();
  }
  return static_cast<double>(x);
}

// x rounded to the nearest integer, halves to the even neighbour, as a 64-bit
// integer. Raises the invalid operation when the rounded value is outside the
// 64-bit range or x is not a finite number.
inline std::int64_t roundToInt64(long double x) {
  const long double rounded = std::rint(x);  // the default mode: nearest, ties to even
  if (!(rounded >= -0x1p63L && rounded < 0x1p63L)) raiseInvalidOperation();
  return static_cast<std::int64_t>(rounded);
}

// x cut toward zero, as static_cast<std::int32_t>(x) gives, for x within the
// range of 32-bit integers. The cast switches the x87 unit to cutting toward
// zero and back, which costs more than the rest of a presentation's
// bookkeeping; here x is rounded in the unit's current mode (a whole number
// next to x), then moved one toward zero where that passed x.
inline std::int32_t truncatedInt32(long double x) {
  std::int64_t next;
#if defined(__GNUC__) && (defined(__x86_64__) || defined(__i386__))
  __asm__("fistpll %0" : "=m"(next) : "t"(x) : "st");
#else
  next = std::llrint(x);
#endif
  const auto whole = static_cast<std::int32_t>(next);
  if (x >= 0) return whole > x ? whole - 1 : whole;
  return whole < x ? whole + 1 : whole;
}

// What a 32-bit cell keeps of round(x): its low 32 bits. Faults as
// roundToInt64.
inline std::int32_t roundToCell(long double x) { return low32(roundToInt64(x)); }

}  // namespace ham
