// The world's draw order, back to front, in one table: a sprite, trail or
// particle emitter with a higher order is drawn over a lower one, equal
// orders in creation order. The plane (10) is the reference: what it leaves
// behind and what it meets fly under it, what it wears and fires off over
// it, the explosions over all of that, and the threat markers, read at the
// screen's edge, over everything.
#pragma once

namespace scenes::order {

// The sky and its clouds, far to near. The tiled cloud groups of the
// playable sky take one order each, counting up from kClouds.
inline constexpr int kSky = -100;
inline constexpr int kFarClouds = -60;
inline constexpr int kClouds = -50;
// The ground: the soil under the grass tiles, and the demo's plain strip.
inline constexpr int kSoil = -21;
inline constexpr int kGroundTiles = -20;
inline constexpr int kDemoGround = -10;
// What trails behind a plane: its ribbons and wisps. The menu's plane sits
// at the same depth, over the clouds.
inline constexpr int kTrails = 5;
inline constexpr int kMenuPlane = 5;
// The blimp under the turrets it carries; a turret's gun over its base (the
// jeep and its wheels the same way); a missile over its flame, the flame over
// its smoke.
inline constexpr int kBlimp = 5;
inline constexpr int kTurretBase = 6;
inline constexpr int kMissileSmoke = 6;
inline constexpr int kTurretGun = 7;
inline constexpr int kMissileFlame = 7;
inline constexpr int kMissile = 8;
// Enemy planes, shots and burning particles just under the player's plane.
inline constexpr int kEnemyPlane = 9;
inline constexpr int kShots = 9;
inline constexpr int kPlane = 10;
// What the plane wears (spike tip, blades) and its damage smoke just over
// it, the spheres and bolts over both, their sparks over those, and the
// smoke cloud over everything near the plane, so the plane really
// disappears in it.
inline constexpr int kWorn = 11;
inline constexpr int kDamageSmoke = 11;
inline constexpr int kBursts = 12;
inline constexpr int kBoltSparks = 13;
inline constexpr int kSmokeCloud = 14;
// Explosions and ice puffs, and the sparks an explosion throws over its fire.
inline constexpr int kExplosions = 20;
inline constexpr int kExplosionSparks = 21;
// The slow-motion tint and the hit flash cover the whole view, over all the
// world but the threat markers, which must stay readable at the edges.
inline constexpr int kViewCover = 50;
inline constexpr int kMarkers = 60;

// Canvases draw over the world, among themselves by their own order: the
// bars under the planes go under the screen's interface (0), so a bar never
// covers a button.
inline constexpr int kBarCanvas = -1;
// The thumbs' canvas (the stick and the power button) under the rest of the
// interface, so the buttons there take a tap before the stick does.
inline constexpr int kSticksCanvas = -1;
// The kill popups stand on the world itself, under even the bars.
inline constexpr int kFeedbackCanvas = -2;
// The screens laid over play (pause, game over, tuning) cover the flight's
// interface.
inline constexpr int kScreensCanvas = 10;
// The house ad and the banner cover every screen of the game.
inline constexpr int kAdCanvas = 100;

}  // namespace scenes::order
