// The menu pickers' wrap-around stepping over positions 1..total (0 means
// never moved).
#pragma once

namespace progression {

// One step back; from 1 or below it wraps to `total`.
int stepLeft(int position, int total);
// One step on; from `total` or above it wraps to 1.
int stepRight(int position, int total);

}  // namespace progression
