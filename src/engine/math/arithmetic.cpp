/*
 * Keeps the throws of the three floating-point faults out of line, so the inline arithmetic only
 * calls them.
 */
#include "engine/math/arithmetic.h"

#include "output/errors.h"

namespace ham {

void raiseInvalidOperation() { throw FloatError("Invalid floating point operation"); }

void raiseDivisionByZero() { throw FloatError("Floating point division by zero"); }

void raiseOverflow() { throw FloatError("Floating point overflow"); }

}  // namespace ham
