/*
 * Steps a 1-based position round a ring: with total 3, left of 1 is 3.
 */
#include "progression/Picker.h"

namespace progression {

int stepLeft(int position, int total) {
    return position < 2 ? total : position - 1;
}

int stepRight(int position, int total) {
    return position >= total ? 1 : position + 1;
}

}  // namespace progression
