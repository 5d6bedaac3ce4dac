// Enemy planes shot down in the real playable scenes: a plane from the
// game's template beside the player, credited as a kill would credit it, and
// destroyed through its own destruction, which scores it.
#pragma once

#include <string>
#include <vector>

#include "enemies/Planephysics.h"
#include "player/ArcadeFixture.h"
#include "scenes/EnemyPlaneTemplate.h"
#include "scoring/Combo.h"
#include "scoring/PointsPopup.h"

namespace testing_support {

// Destroys a red plane `offset` world units from `pc`'s plane, last hit by
// `credit`, handed the scene's combo as a spawner would; returns where it died.
inline platform::Vec2 shootDown(platform::Scene& scene, player::Playercontroller& pc,
                                const std::string& credit, platform::Vec2 offset = {3.0f, 2.0f}) {
    const platform::Vec2 at = pc.gameObject().transform().position().xy() + offset;
    platform::GameObject& copy = scene.instantiate(scenes::redPlaneTemplate(), at);
    auto& plane = *copy.getComponent<enemies::Planephysics>();
    plane.player = pc.gameObject();
    if (auto* combo = scene.findComponent<scoring::Combo>()) {
        plane.combocontroller = combo->gameObject();
    }
    plane.lasthitbyplayer = credit;
    plane.Destruct();
    return at;
}

inline platform::Vec2 shootDown(Arcade& arcade, const std::string& credit,
                                platform::Vec2 offset = {3.0f, 2.0f}) {
    return shootDown(arcade.world.scene(), arcade.pc(), credit, offset);
}

// The kill popups on screen, oldest first.
inline std::vector<scoring::PointsPopup*> popups(const platform::Scene& scene) {
    std::vector<scoring::PointsPopup*> found;
    for (const auto& o : scene.objects()) {
        if (auto* popup = o->getComponent<scoring::PointsPopup>()) found.push_back(popup);
    }
    return found;
}

inline std::vector<scoring::PointsPopup*> popups(Arcade& arcade) {
    return popups(arcade.world.scene());
}

}  // namespace testing_support
