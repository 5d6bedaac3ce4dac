/*
 * Runs an endless sequence that waits before each spark, so the first appears one interval after
 * the start.
 */
#include "player/SparkFountain.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Scene.h"

namespace player {

using namespace platform;

void SparkFountain::start() {
    startSequence(fountain());
}

Sequence SparkFountain::fountain() {
    for (;;) {
        co_await waitSeconds(interval);
        GameObject& spark = scene().createObject("Spark", &gameObject());
        // Schedules the removal now, so the loop keeps no list of sparks; the count below never
        // falls.
        scene().destroy(spark, sparklife);
        ++sparks;
    }
}

void SparkFountain::describe(Description& out) const {
    out.field("sparks", sparks);
}

}  // namespace player
