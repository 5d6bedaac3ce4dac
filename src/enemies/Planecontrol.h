// The enemy plane spawner of a playing scene: once the player's score has
// reached `spawnrequirement` it releases a plane every `spawnrate` seconds of
// game time, placed like the missiles around the player, while fewer than
// min(score + 1, 11) of its planes are alive. Each plane gets its own flight
// values drawn from three ranges (fixed in "Arcade", the tuning sliders' keys
// in "Creative") and one of four explosion sounds; every spawn pushes the
// spawn distance out a little, up to `spawnZoneMax`. Every plane becomes a
// child of the spawner's object.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Math.h"
#include "platform/core/Template.h"

namespace enemies {

class Planecontrol : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Planecontrol)

    // A plane: carries a Planephysics, its body, shapes, sprite and indicator.
    platform::TemplateRef missileprefab;
    // The most recently spawned plane.
    platform::Ref<platform::GameObject> missile;
    platform::TemplateRef explosionprefab;
    // The object carrying the scoring::Combo; handed over in "Arcade" only.
    platform::Ref<platform::GameObject> combocontroller;
    platform::TemplateRef smallExplosionPrefab;
    platform::TemplateRef icePuff;
    // The player's plane (carries the scoring::PlayerView).
    platform::Ref<platform::GameObject> player;
    // Handed over in "Arcade" only.
    platform::TemplateRef coinprefab;
    // x and y of the last spawn point; z is the depth of every plane.
    platform::Vec3 position;
    float spawntimer = 0.0f;
    float spawnrate = 0.0f;
    float indicatorbuffer = 0.0f;
    float spawnrequirement = 0.0f;
    // Planes spawned and not yet destroyed (each plane lowers it as it dies).
    float enemyclonecount = 0.0f;
    // (min, max) of the planes' maxaccelleration, terminalvelocity and gravity.
    platform::Vec2 maxaccelerationrange;
    platform::Vec2 terminalvelocityrange;
    platform::Vec2 gravityrange;
    platform::ClipRef explosion1;
    platform::ClipRef explosion2;
    platform::ClipRef explosion3;
    platform::ClipRef explosion4;
    float spawnZone = 0.0f;
    float spawnZoneMax = 0.0f;

    void start() override;
    void update() override;

    // One plane now, placed around the player; the timer starts again.
    void spawn();
    // One of the four explosion sounds: the first three equally likely, the
    // fourth a little less.
    platform::ClipRef Randomexplosion();
    // Every plane under the spawner that is on screen dies in its next frame,
    // with its explosion and its last kill credit; planes off screen fly on.
    void deleteOnScreenChildren();

    void describe(platform::Description& out) const override;

  private:
    bool warned_ = false;
};

}  // namespace enemies
