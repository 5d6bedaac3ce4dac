// One enemy plane: chases its target player with the missiles' homing law,
// keeps its nose on the player, and survives most contacts at a cost in
// health (bullets, other planes, ramming the player, bouncing off the ground
// or "space"). It dies at 0 health or at once to a missile, the spike tip, the
// katana or a spiking player, and its death scores what `lasthitbyplayer`
// credits. The ice ability freezes it, the pulse shoves it away. Its spawner
// fills in the flight values and references; the template brings the rest.
#pragma once

#include <string>

#include "enemies/Chaser.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/Shape.h"
#include "platform/render/Animator.h"
#include "scoring/PlayerView.h"

namespace enemies {

class Planephysics : public Chaser {
  public:
    SKYLULL_COMPONENT(Planephysics)

    // The pop of a shotgun hit.
    platform::TemplateRef smallExplosionPrefab;
    platform::Ref<platform::Animator> animator;
    // The two alternative solid shapes; the heading picks which one is on.
    platform::Ref<platform::Shape> frontcollider;
    platform::Ref<platform::Shape> sidecollider;
    float health = 0.0f;
    // A floating bar carrying a HealthBar behaviour, copied on creation.
    platform::TemplateRef healthbarprefab;
    platform::Ref<platform::GameObject> healthbar;
    // The spawner object (carries a Planecontrol); its count drops on death.
    platform::Ref<platform::GameObject> planecontroller;
    // True from a handled trigger contact until a trigger contact ends.
    bool incollision = false;
    // Handed over by the spawner in "Arcade", for the coin payout.
    platform::TemplateRef coinprefab;
    // Kill credit: "bullet", "missile", "player", "plane", or empty.
    std::string lasthitbyplayer;
    platform::ClipRef explosion;
    // The variant; it picks the health bar's full value.
    bool red = false;
    bool blue = false;
    // The lightning attached to this plane, written by the lightning itself.
    platform::Ref<platform::GameObject> zap;

    void start() override;
    void update() override;
    void onTriggerEnter(const platform::Contact& contact) override;
    void onTriggerExit(const platform::Contact& contact) override;
    void onCollisionEnter(const platform::Contact& contact) override;
    void onCollisionStay(const platform::Contact& contact) override;

    // The plane's death: an explosion, the kill credit scored, the spawner's
    // count lowered, and the plane and its bar gone at the end of the frame.
    // Only the first call in a plane's life acts.
    void Destruct();

    void describe(platform::Description& out) const override;

  private:
    void pickShape();
    void firstTriggerCase(platform::GameObject& other);
    void secondTriggerCase(platform::GameObject& other);
    void ramPlayer(scoring::PlayerView& hit);
    void ramPlane(Planephysics& other, const char* credit);
    void bounce(float upward);
    void shove();
    // A copy of explosionprefab where the plane is, with the plane's own sound or silent.
    void explode(bool withSound);

    bool destructed_ = false;
};

}  // namespace enemies
