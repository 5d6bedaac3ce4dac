// The player's special moves, as a collaborator of its Playercontroller:
// fire() starts the move the plane catalogue gives a plane, and each move is a
// call of its own. A move first checks that the plane has the energy for it
// and otherwise does nothing at all; the timed moves are sequences of steps
// with waits, for the plane to run. Everything a move reads or changes (its
// templates, energy, `spiking`, `smokeying`, `pulsing`, what it made last)
// is a field of the Playercontroller, where the scene and the enemies see it.
#pragma once

#include <cstddef>
#include <optional>

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"
#include "shared/PlaneCatalogue.h"

namespace player {

class Playercontroller;

class MoveSet {
  public:
    // `plane` owns this move set, so it outlives every move it starts.
    explicit MoveSet(Playercontroller& plane);

    // Does the immediate moves at once; a timed move comes back as its
    // sequence, not yet begun, for the plane to start.
    std::optional<platform::Sequence> fire(const shared::MoveEntry& entry);

    void Boost(float magnitude);
    void Shotgun(float magnitude);
    void Pulse();
    void Zappy();
    void IceDragon();
    // Waits are game time; the katana's are stretched again by the time scale.
    platform::Sequence Spike(float magnitude, float duration);
    platform::Sequence Smokey(float duration);
    platform::Sequence Katana(float duration);
    platform::Sequence RedPhoenix();

    bool hasEnergyForMove() const;

  private:
    // The look the skin in use gives `move`: its place among its plane's
    // skins, when that plane fires this move; nothing for any other skin.
    std::optional<std::size_t> lookFor(shared::Move move) const;
    // A growing sphere on the plane, or nothing without a template.
    platform::Ref<platform::GameObject> placeSphere(const platform::TemplateRef& recipe);
    void spend();
    // Looked up afresh at every use, never held across a wait.
    Playercontroller& pc() const { return *plane_; }

    platform::Ref<Playercontroller> plane_;
};

}  // namespace player
