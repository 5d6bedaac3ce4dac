/*
 * Pays out by placing copies of the coin template on the target canvas and handing each its
 * target, after which the coins fly and add to the money themselves. launched rises before the
 * first copy is made, and only when there is a template, so a refused payout is not counted.
 */
#include "scoring/coinspawn.h"

#include <limits>

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Log.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "scoring/canvasposition.h"
#include "scoring/coin.h"

namespace scoring {

void coinspawn::spawncoin(int count) {
    if (count <= 0) return;
    if (!coinprefab) {
        platform::Log::warning("coinspawn on \"" + gameObject().name + "\": no coinprefab; " +
                               std::to_string(count) + " coins not paid out");
        return;
    }
    // Held at the int range, as the money is.
    launched = count > std::numeric_limits<int>::max() - launched ? std::numeric_limits<int>::max()
                                                                  : launched + count;
    platform::Random& random = this->random();
    const platform::Vec3 from = canvasPosition(gameObject());
    for (int i = 0; i < count; ++i) {
        const float dx = random.range(-kScatter, kScatter);
        const float dy = random.range(-kScatter, kScatter);
        platform::GameObject& copy = scene().instantiate(
            coinprefab, {from.x + dx, from.y + dy, from.z}, 0.0f, targetcanvas.get());
        coin = &copy;
        // The member coin hides the class of that name here, hence scoring::coin. A coin left
        // without a target would warn and stay put.
        if (auto* flying = copy.getComponent<scoring::coin>()) flying->target = target;
    }
}

void coinspawn::describe(platform::Description& out) const {
    out.field("coin", coin ? coin->name : std::string());
    out.field("launched", launched);
}

}  // namespace scoring
