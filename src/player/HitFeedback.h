// A hit is felt: whatever takes health from a flying plane (a missile, a
// ram, the ground, the sky limit, a bullet), the last hit of a run included,
// shakes the drawn view and flashes the screen's edges red, both as strong
// as the hit was heavy. The shake moves only the camera's drawn view
// (platform::Camera::shake), never the camera the game's rules read. Both
// run on real time, so a hit's slow motion does not stretch them.
#pragma once

#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Camera.h"
#include "platform/render/Color.h"
#include "platform/render/SpriteRenderer.h"

namespace player {

class HitFeedback : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(HitFeedback)

    // Scene values. Each of `players` carries a scoring::PlayerView whose
    // health is watched (both planes of a duel share one screen); the camera
    // shakes and the sprite over the view flashes.
    std::vector<platform::Ref<platform::GameObject>> players;
    platform::Ref<platform::Camera> camera;
    platform::Ref<platform::SpriteRenderer> flash;
    // The flash's colour at full strength (its alpha is the strongest flash).
    platform::Color flashColor;
    // A hit of this much damage or more gives the full shake and flash;
    // lighter hits give a share in proportion.
    float fullDamage = 1.0f;
    // The full shake's reach (world units) and swings per second.
    float shakeReach = 0.0f;
    float shakeSwings = 0.0f;
    // Real seconds the shake and the flash take to die away (> 0).
    float shakeSeconds = 0.0f;
    float flashSeconds = 0.0f;

    // Starts the shake and the flash for a hit of `damage` (> 0): a heavier
    // hit than the one still playing takes over; a lighter one restarts the
    // clock at the strength still showing, if that is more.
    void hit(float damage);
    // The shake's reach and the flash's share of its full strength this frame.
    float shakeStrength() const;
    float flashStrength() const;

    // After the frame's contacts and updates have taken their health.
    void lateUpdate() override;

    void describe(platform::Description& out) const override;

  private:
    // Fills `into` with the health of each of `players`; 0 for one without a
    // PlayerView.
    void readHealths(std::vector<float>& into) const;

    std::vector<float> lastHealths_;
    // This frame's healths; kept with lastHealths_ so neither is made anew
    // every frame.
    std::vector<float> healths_;
    float strength_ = 0.0f;
    float shakeAge_ = 0.0f;
    float flashAge_ = 0.0f;
    float clock_ = 0.0f;
};

}  // namespace player
