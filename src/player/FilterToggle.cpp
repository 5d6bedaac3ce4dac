/*
 * Derives the cutoff and caption from muffled every frame, after reading the key, so a press takes
 * effect in the same frame.
 */
#include "player/FilterToggle.h"

#include "platform/core/Description.h"
#include "platform/engine/Engine.h"

namespace player {

void FilterToggle::update() {
    if (engine().input().keyPressed("F")) toggle();
    if (filter) filter->cutoffFrequency = muffled ? muffledcutoff : opencutoff;
    if (caption) caption->text = muffled ? "Filter: on (F)" : "Filter: off (F)";
}

void FilterToggle::describe(platform::Description& out) const {
    out.field("muffled", muffled);
}

}  // namespace player
