#include "enemies/SpawnPlacement.h"

#include "platform/core/Random.h"

namespace enemies {

namespace {

// The band threats keep to.
constexpr float kBandBottom = -7.0f;
constexpr float kBandTop = 45.0f;
// Spawn distances are drawn this far either side of spawnZone.
constexpr float kSpawnZoneSpread = 1.0f;

// -1 or 0, each half the time: an integer draw whose upper bound 1 is excluded.
int coinFlip(platform::Random& random) {
    return random.range(-1, 1);
}

}  // namespace

platform::Vec2 spawnPositionAround(platform::Random& random, platform::Vec2 at, float spawnZone) {
    auto distance = [&] {
        return random.range(spawnZone - kSpawnZoneSpread, spawnZone + kSpawnZoneSpread);
    };
    platform::Vec2 position;
    const int side = coinFlip(random);
    const float dx = distance();
    position.x = side < 0 ? at.x - dx : at.x + dx;
    if (at.y - spawnZone - kSpawnZoneSpread < kBandBottom) {
        position.y = at.y + distance();
    } else if (at.y + spawnZone + kSpawnZoneSpread > kBandTop) {
        position.y = at.y - distance();
    } else {
        const int below = coinFlip(random);
        const float dy = distance();
        position.y = below < 0 ? at.y - dy : at.y + dy;
    }
    return position;
}

}  // namespace enemies
