// The missile spawner of a playing scene: once the player's score has
// reached `spawnrequirement` it releases a homing missile every `spawnrate`
// seconds of game time (up to `spawnrandom` earlier), diagonally about
// `spawnZone` units from the player and on the side away from the ground or
// the top of the playing band when the player is near one of them. Every
// missile becomes a child of the spawner's object, which is how
// `deleteAllMissiles` finds them all. In "Creative" the flight values follow
// the tuning sliders' keys every frame.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace enemies {

class Missilecontrol : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Missilecontrol)

    // A missile: carries a Missilephysics, its body, sprite, contact shape and
    // its MissileIndicator child.
    platform::TemplateRef missileprefab;
    // The most recently spawned missile.
    platform::Ref<platform::GameObject> missile;
    platform::TemplateRef explosionprefab;
    // The object carrying the scoring::Combo; handed over in "Arcade" only.
    platform::Ref<platform::GameObject> combocontroller;
    // The player's plane (carries the scoring::PlayerView).
    platform::Ref<platform::GameObject> player;
    platform::TemplateRef icePuff;
    // x and y of the last spawn point; z is the depth of every missile.
    platform::Vec3 position;
    float spawntimer = 0.0f;
    float spawnrate = 0.0f;
    float spawnrandom = 0.0f;
    float indicatorbuffer = 0.0f;
    float spawnrequirement = 0.0f;
    float maxaccelleration = 0.0f;
    float terminalvelocity = 0.0f;
    float gravity = 0.0f;
    float spawnZone = 0.0f;

    void start() override;
    void update() override;

    // One missile now, placed around the player; the timer starts again.
    void spawn();
    // Every missile under the spawner (its own and the turrets') explodes and
    // is gone at the end of the frame.
    void deleteAllMissiles();

    void describe(platform::Description& out) const override;

  private:
    bool warned_ = false;
};

}  // namespace enemies
