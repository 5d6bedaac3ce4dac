// The money read-out's answer to the shop's "NoCoins" trigger: a short
// sideways shake that dies down while the amount flashes from red back to its
// own colour, and a line saying why ("Not enough money!") that stays long
// enough to be read. The read-out's Animator only carries the trigger (canvas
// widgets have no sprite for it to animate), so this takes the trigger off it.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/render/Animator.h"
#include "platform/render/Color.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace progression {

class NoCoinsFlash : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(NoCoinsFlash)

    // Scene values: where the trigger arrives, what shakes and what flashes,
    // and how (seconds of real time, canvas units, swings per shake).
    platform::Ref<platform::Animator> animator;
    platform::Ref<platform::RectTransform> target;
    platform::Ref<platform::Text> text;
    // Shown from each trigger for `messageSeconds`, hidden otherwise.
    platform::Ref<platform::GameObject> message;
    platform::Color restColor;
    platform::Color flashColor;
    float seconds = 0.0f;
    float amplitude = 0.0f;
    float shakes = 0.0f;
    float messageSeconds = 0.0f;

    // The resting place is taken here, after the scene has laid the target out;
    // the message starts hidden.
    void start() override;
    // Restarts the shake and the message at every trigger; ends at rest, in
    // the rest colour, with the message hidden.
    void update() override;

  private:
    platform::Vec2 restPosition_;
    float elapsed_ = 0.0f;
    bool playing_ = false;
};

}  // namespace progression
