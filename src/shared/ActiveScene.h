// The game picks its mode-specific rules by the name of the scene in play,
// every time one matters (the missile that drops the combo only in
// "Arcade", the bullet that wraps only in "Local Multiplayer" ...). This is
// the one way to ask, always with the names of SceneNames.h.
#pragma once

#include <concepts>
#include <string_view>

#include "platform/engine/Engine.h"
#include "shared/SceneNames.h"

namespace shared {

// True when the engine's active scene is one of `names`, compared as exact
// strings. With no scene loaded the active name is empty and matches none.
template <std::convertible_to<std::string_view>... Names>
requires(sizeof...(Names) > 0) bool activeSceneIs(const platform::Engine& engine, Names... names) {
    const std::string_view active = engine.activeSceneName();
    return ((active == std::string_view(names)) || ...);
}

}  // namespace shared
