// The combo of the "Arcade" scene: kills that follow each other quickly build
// a chain worth a growing bonus, inside a time window that shrinks with every
// kill. Shows "combo X<count>" from the second kill, a slider of the time left
// while a chain runs, and tints both by how far the window has shrunk.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/render/ColorGradient.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace scoring {

class Combo : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(Combo)

    platform::Ref<platform::Text> combotext;
    platform::Ref<platform::Slider> comboslider;
    // Kills in the current chain.
    int combocount = 0;
    // Seconds left before the chain breaks; 0 when no chain runs.
    float combotimer = 0.0f;
    // The current window length.
    float combotimelimit = 0.0f;
    // The window length for the first kill of a chain.
    float combotimelimitdefault = 0.0f;
    // How much each kill of a chain shortens the window.
    float combodecrease = 0.0f;
    platform::Ref<platform::GameObject> comboslideritem;
    // The player's plane (carries the PlayerView).
    platform::Ref<platform::GameObject> player;
    platform::Ref<platform::GameObject> combotextgameobj;
    // The slider's fill; its UiImage takes the combo colour.
    platform::Ref<platform::GameObject> combosliderfill;
    platform::Color currentcolor{1.0f, 1.0f, 1.0f, 1.0f};
    // Evaluated at combotimelimit / combotimelimitdefault.
    platform::ColorGradient colorgradient;

    void start() override;
    void update() override;

    // One chained kill: while the player is alive (health above 0) the bonus
    // of combocount - 1 points goes to the score and the window restarts,
    // shorter by combodecrease.
    void combo();
    // Ends the chain at once.
    void dropcombo();

    void describe(platform::Description& out) const override;

  private:
    void showDisplay();
    void drainWindow();
    void tint();

    bool warned_ = false;
};

}  // namespace scoring
