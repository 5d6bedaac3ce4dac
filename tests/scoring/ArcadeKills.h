// Enemy planes shot down in the real "Arcade" scene: a plane from the game's
// template beside the player, credited as a kill would credit it, and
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

// Destroys a red plane `offset` world units from the player's plane, last
// hit by `credit`; returns where it died.
inline platform::Vec2 shootDown(Arcade& arcade, const std::string& credit,
                                platform::Vec2 offset = {3.0f, 2.0f}) {
    platform::Scene& scene = arcade.world.scene();
    const platform::Vec2 at = arcade.pc().gameObject().transform().position().xy() + offset;
    platform::GameObject& copy = scene.instantiate(scenes::redPlaneTemplate(), at);
    auto& plane = *copy.getComponent<enemies::Planephysics>();
    plane.player = arcade.pc().gameObject();
    plane.combocontroller = scene.findComponent<scoring::Combo>()->gameObject();
    plane.lasthitbyplayer = credit;
    plane.Destruct();
    return at;
}

// The kill popups on screen, oldest first.
inline std::vector<scoring::PointsPopup*> popups(Arcade& arcade) {
    std::vector<scoring::PointsPopup*> found;
    for (const auto& o : arcade.world.scene().objects()) {
        if (auto* popup = o->getComponent<scoring::PointsPopup>()) found.push_back(popup);
    }
    return found;
}

}  // namespace testing_support
