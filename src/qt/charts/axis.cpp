/*
 * Does the arithmetic of chart axes: chooses round steps, widens ranges to them and writes tick
 * labels. linearAxis and logAxis build an Axis; axisFraction, axisValue and tickLabels only read
 * one and rely on its hi lying above its lo. Quotients are compared with a small slack, because in
 * floating point 0.3 / 0.1 comes out just below 3.
 */
#include "qt/charts/axis.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace ham::qt {
namespace {

// The rounding noise allowed in quotients of nice values: a bound that lies
// this close to a tick sits on it.
constexpr double kSlack = 1e-9;

// The divisor and suffix that write values up to magnitude compactly.
struct Unit {
  double size;
  const char* suffix;
};

Unit unitFor(double magnitude) {
  // Thousands start at 10000, so 5000 stays "5000" while 20000 becomes "20k".
  if (magnitude >= 1e6) return {1e6, "M"};
  if (magnitude >= 1e4) return {1e3, "k"};
  return {1, ""};
}

std::string withUnit(double value, int decimals, Unit unit) {
  const std::string number = formatValue(value / unit.size, decimals);
  // Text of nothing but zeros and a point becomes a bare "0", never "0k" or "0.0".
  return number.find_first_not_of("0.") == std::string::npos ? "0" : number + unit.suffix;
}

// The least of 1, 2 or 5 times a power of ten that is at least value (> 0).
double niceCeiling(double value) {
  // For 300 the power is 100 and the factor 5, giving 500; for 700 no factor is enough and the
  // result is 1000.
  const double power = std::pow(10.0, std::floor(std::log10(value) + kSlack));
  for (double factor : {1.0, 2.0, 5.0})
    if (value <= factor * power * (1 + kSlack)) return factor * power;
  return 10 * power;
}

}  // namespace

double niceStep(double span, int maxTicks, double minStep) {
  // Written as a negation so that a span that is not a number is caught too.
  if (!(span > 0) || maxTicks <= 0) return minStep > 0 ? minStep : 1;
  const double raw = span / maxTicks;
  const double magnitude = std::pow(10.0, std::floor(std::log10(raw)));
  const double normalised = raw / magnitude;
  const double factor = normalised <= 1 + kSlack ? 1 : normalised <= 2 + kSlack ? 2 : normalised <= 5 + kSlack ? 5 : 10;
  return std::max(factor * magnitude, minStep);
}

Axis linearAxis(double lo, double hi, int maxTicks, double minStep) {
  if (!(hi > lo)) hi = lo + std::max(std::abs(lo), 1.0);
  Axis axis;
  axis.step = niceStep(hi - lo, maxTicks, minStep);
  // Bounds are counted in whole steps: 3..97 with at most 5 ticks gets step 20, first 0 and last
  // 5, so the axis runs 0..100. Multiplying the count by the step avoids the error that repeated
  // adding would build up.
  const double first = std::floor(lo / axis.step + kSlack);
  const double last = std::ceil(hi / axis.step - kSlack);
  axis.lo = first * axis.step;
  axis.hi = last * axis.step;
  for (double k = first; k <= last; ++k) axis.ticks.push_back(k * axis.step);
  return axis;
}

Axis logAxis(double lo, double hi) {
  const int firstDecade = static_cast<int>(std::floor(std::log10(std::max(lo, 1.0)) + kSlack));
  Axis axis;
  axis.log = true;
  axis.lo = std::pow(10.0, firstDecade);
  // Taking at least ten times the start ensures a full decade: 40..60 becomes 10..100.
  axis.hi = niceCeiling(std::max(hi, axis.lo * 10));
  for (double power = axis.lo; power <= axis.hi * (1 + kSlack); power *= 10) {
    axis.ticks.push_back(power);
    // Minor ticks stop short of the end of the axis: on 1..200 the last one is 90, as 200 is the
    // end itself.
    for (int m = 2; m <= 9 && m * power < axis.hi * (1 - kSlack); ++m) axis.minorTicks.push_back(m * power);
  }
  return axis;
}

double axisFraction(const Axis& axis, double value) {
  if (!axis.log) return (value - axis.lo) / (axis.hi - axis.lo);
  if (!(value > 0)) return 0;
  return std::log10(value / axis.lo) / std::log10(axis.hi / axis.lo);
}

double axisValue(const Axis& axis, double fraction) {
  if (!axis.log) return axis.lo + (axis.hi - axis.lo) * fraction;
  return axis.lo * std::pow(axis.hi / axis.lo, fraction);
}

std::vector<std::string> tickLabels(const Axis& axis) {
  std::vector<std::string> labels;
  if (axis.log) {
    for (double tick : axis.ticks) labels.push_back(withUnit(tick, 0, unitFor(tick)));
    return labels;
  }
  double largest = 0;
  for (double tick : axis.ticks) largest = std::max(largest, std::abs(tick));
  const Unit unit = unitFor(largest);
  // Enough decimals to tell neighbouring ticks apart: a step of 500000 in millions is 0.5 and
  // needs one, while a step of 2000 in thousands needs none.
  const int decimals = std::max(0, static_cast<int>(std::ceil(-std::log10(axis.step / unit.size) - kSlack)));
  for (double tick : axis.ticks) labels.push_back(withUnit(tick, decimals, unit));
  return labels;
}

std::string formatValue(double value, int decimals) {
  // Fixed notation can need 309 digits before the point for the largest doubles.
  char text[400];
  const auto written = decimals < 0
                           ? std::to_chars(text, text + sizeof text, value, std::chars_format::fixed)
                           : std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, decimals);
  std::string result(text, written.ptr);
  // Rounding can leave a sign on zero: -0.04 with one decimal is "-0.0" and becomes "0.0".
  if (result.starts_with('-') && result.find_first_not_of("0.", 1) == std::string::npos) result.erase(0, 1);
  return result;
}

}  // namespace ham::qt
