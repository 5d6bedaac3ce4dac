// Sizes the older shop's grid cells to the screen every frame, so its cards
// keep their shape on wide and narrow screens alike.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/ui/GridLayout.h"

namespace progression {

class ShopItemFitter : public platform::Behaviour {
  public:
    SKYLULL_COMPONENT(ShopItemFitter)

    // The card size on a square screen; a wider screen divides both by its aspect.
    static constexpr float kCellWidth = 250.0f;
    static constexpr float kCellHeight = 333.0f;
    // How far setScroll moves the grid along x.
    static constexpr float kScrollStep = -4000.0f;

    platform::Ref<platform::GridLayout> grid;

    void update() override;
    // Moves the grid's object by kScrollStep along x (a scene binding).
    void setScroll();
};

}  // namespace progression
