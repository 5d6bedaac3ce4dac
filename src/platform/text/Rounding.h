// Rounding of stored values to a fixed decimal step, done the same way on every
// machine: single precision throughout, exact halves to the even neighbour.
#pragma once

namespace platform {

// The nearest integer to `value`; an exact half goes to the even one (2.5 -> 2,
// 3.5 -> 4, -2.5 -> -2). Independent of the floating-point rounding mode.
// Non-finite values come back unchanged.
float roundHalfToEven(float value);

// value * factor, rounded with roundHalfToEven, divided by factor, every step in
// single precision: with factor 10, 2.34 -> 2.3, and 0.35 -> 0.4 because 0.35f * 10
// is exactly 3.5 in single precision. A product too large for a float means the
// value is far coarser than the step already, so it comes back unchanged. A factor
// below 1 is logged and leaves the value unchanged.
float roundToStep(float value, int factor);

}  // namespace platform
