// One axis of a chart without any painting: the range it shows, its ticks at
// "nice" values (1, 2 or 5 times a power of ten; decades on a logarithmic
// axis), the labels of those ticks, and the mapping between values and the
// fraction of the axis length where they sit.
#pragma once

#include <string>
#include <vector>

namespace ham::qt {

struct Axis {
  bool log = false;
  double lo = 0;    // value at the start of the axis (> 0 on a log axis)
  double hi = 1;    // value at its end, > lo
  double step = 1;  // distance of the ticks on a linear axis
  std::vector<double> ticks;       // labelled ticks, lo..hi
  std::vector<double> minorTicks;  // unlabelled grid lines (2..9 times a power of ten)
};

// The nice step that covers span with at most maxTicks intervals, never below
// minStep (0 for none). Returns minStep, or 1 when that is 0, for a span or
// maxTicks that is not positive.
double niceStep(double span, int maxTicks, double minStep);

// A linear axis over lo..hi widened outward to whole multiples of a nice step
// (at most maxTicks intervals, step at least minStep), with a tick at each
// multiple. An empty span (hi <= lo) is widened to lo..lo + max(|lo|, 1) first.
Axis linearAxis(double lo, double hi, int maxTicks, double minStep);

// A logarithmic axis from the power of ten at or below lo to the first 1, 2
// or 5 times a power of ten at or above hi, at least one decade long, with a
// tick at each power of ten and minor ticks at 2..9 times it. Values below 1
// are taken as 1 (the axis counts presentations).
Axis logAxis(double lo, double hi);

// Where value sits along axis: 0 at lo, 1 at hi, outside 0..1 beyond them; on
// a log axis values <= 0 sit at 0.
double axisFraction(const Axis& axis, double value);

// The value at fraction along axis; the inverse of axisFraction.
double axisValue(const Axis& axis, double fraction);

// The text of each tick of axis. Linear axes write every label with the
// decimals the step needs, in thousands ("250k") or millions ("1.5M") when the
// largest tick reaches 10000; log axes write each decade on its own ("1",
// "100", "10k", "1M").
std::vector<std::string> tickLabels(const Axis& axis);

// value with `decimals` digits after the point (decimals < 0: the shortest
// decimal that reads back exactly), never in exponent form and never with a
// minus sign on zero.
std::string formatValue(double value, int decimals);

}  // namespace ham::qt
