// How the weapons and abilities of the player's plane act on an enemy that
// touches them. The ability behaviours (swords, pulse sphere, ice sphere)
// derive from PlayerAbility, so a missile or an enemy plane finds one with
// getComponent and never needs to know the player's classes. The spike tip is
// the exception the game rules make: it is met under its object's name.
#pragma once

#include <optional>
#include <string_view>

#include "platform/core/GameObject.h"

namespace enemies {

enum class AbilityEffect {
    // The enemy dies at once (the katana's swords and scythes).
    Slay,
    // The enemy is pushed away from the player (the pulse sphere).
    Shove,
    // The enemy hangs frozen for a while (the ice dragon's sphere).
    Freeze,
};

class PlayerAbility {
  public:
    virtual ~PlayerAbility() = default;
    virtual AbilityEffect effectOnEnemies() const = 0;
};

// What touching `other` does to an enemy, or nothing when it is no ability.
inline std::optional<AbilityEffect> abilityEffectOf(const platform::GameObject& other) {
    if (const auto* ability = other.getComponent<PlayerAbility>())
        return ability->effectOnEnemies();
    return std::nullopt;
}

}  // namespace enemies
