// The names under which registerArt() puts every picture in the picture
// library, for scene code to draw them by. Planes, their power icons and the
// enemies are named by the skin, the plane or the colour.
#pragma once

#include <string>
#include <string_view>

#include "art/PlaneSkins.h"

namespace art::names {

// Sky and ground.
inline constexpr std::string_view skyGradient = "sky/gradient";
inline constexpr int cloudVariants = 3;
inline std::string cloud(int variant) {
    return "sky/cloud" + std::to_string(variant);
}
inline constexpr std::string_view ground = "ground";

// Interface: mostly white, for widgets to tint.
inline constexpr std::string_view joystickRing = "ui/joystick ring";
inline constexpr std::string_view joystickKnob = "ui/joystick knob";
inline constexpr std::string_view panel = "ui/panel";
inline constexpr std::string_view bar = "ui/bar";
inline constexpr std::string_view knob = "ui/knob";
inline constexpr std::string_view pause = "ui/pause";
inline constexpr std::string_view bolt = "ui/bolt";
// Clear in the middle, solid at the edges: the slow-motion tint and the hit flash.
inline constexpr std::string_view vignette = "ui/vignette";

// The missile and the threat markers.
inline constexpr std::string_view missile = "missile";
inline constexpr std::string_view missileFlame = "missile flame";
inline constexpr std::string_view missileSmoke = "missile smoke";
inline constexpr std::string_view offscreenMarker = "marker/offscreen";
inline constexpr std::string_view radarArrow = "marker/radar arrow";

// Particle pieces.
inline constexpr std::string_view firePuff = "fx/fire";
inline constexpr std::string_view spark = "fx/spark";
inline constexpr std::string_view smokeCloud = "fx/smoke";
inline constexpr std::string_view icePuff = "fx/ice";

// What the gun and the special moves create.
inline constexpr std::string_view bullet = "ability/bullet";
// Enemy planes know a shotgun pellet by this exact picture name.
inline constexpr std::string_view pellet = "Shotgun bullet";
inline constexpr std::string_view spikeTip = "ability/spike tip";
inline constexpr std::string_view pulseSphere = "ability/pulse sphere";
inline constexpr std::string_view iceSphere = "ability/ice sphere";
inline constexpr std::string_view katanaSwords = "ability/katana swords";
inline constexpr std::string_view scythes = "ability/scythes";
inline constexpr std::string_view lightning = "ability/lightning";
inline constexpr std::string_view flameParticle = "ability/flame";

// The placed enemies.
inline constexpr std::string_view turretBase = "enemy/turret base";
inline constexpr std::string_view turretGuns = "enemy/turret guns";
inline constexpr std::string_view launcher = "enemy/launcher";
inline constexpr std::string_view jeep = "enemy/jeep";
inline constexpr std::string_view wheel = "enemy/wheel";
inline constexpr std::string_view blimp = "enemy/blimp";

// Money, shop and rewards.
inline constexpr std::string_view coin = "coin";
inline constexpr std::string_view coinCounter = "ui/coin counter";
inline constexpr std::string_view giftChest = "ui/gift chest";
inline constexpr std::string_view giftChestOpen = "ui/gift chest/open";
inline constexpr std::string_view lock = "ui/lock";
inline constexpr std::string_view star = "ui/star";

// "icon/<plane>": the power button's glyph for a plane of the catalogue, white.
inline std::string powerIcon(std::string_view plane) {
    return "icon/" + std::string(plane);
}

// "plane/<skin>", and with "/flipped" the plane mirrored top to bottom for
// flying leftwards, for every skin of the catalogue.
inline std::string plane(std::string_view skin, bool flipped = false) {
    return "plane/" + std::string(skin) + (flipped ? "/flipped" : "");
}

// "enemy/red", "enemy/blue", and their "/flipped" versions.
inline std::string enemy(EnemyColour colour, bool flipped = false) {
    return std::string(colour == EnemyColour::Red ? "enemy/red" : "enemy/blue") +
           (flipped ? "/flipped" : "");
}

}  // namespace art::names
