// The money read-out: shows the saved money afresh every frame, after the
// frame's coins have been caught, so it counts up as they arrive and never
// shows a stale amount.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/ui/Text.h"
#include "progression/Wallet.h"

namespace scoring {

class coinindicator : public platform::Behaviour, public progression::Wallet {
  public:
    SKYLULL_COMPONENT(coinindicator)

    platform::Ref<platform::Text> text;

    void lateUpdate() override;

    // money += amount (the gift chest pays through here).
    void addMoney(int amount) override;
};

}  // namespace scoring
