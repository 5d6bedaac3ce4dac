// Swells the combo text at every kill that grows the chain, and lets it
// shrink back to its own size. It runs on real time: in slow motion a pop on
// game time would hang on the screen for seconds.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"
#include "scoring/Combo.h"

namespace scoring {

class ComboPop : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(ComboPop)

    platform::Ref<Combo> combo;
    platform::Ref<platform::Text> text;
    // The text's size at rest.
    float fontSize = 0.0f;
    // A kill swells the text by this share of its size.
    float popgrowth = 0.0f;
    // Real seconds the swelling takes to go.
    float poptime = 0.0f;

    // Nothing while either reference is empty.
    void update() override;

  private:
    int seen_ = 0;
    float pop_ = 0.0f;
};

}  // namespace scoring
