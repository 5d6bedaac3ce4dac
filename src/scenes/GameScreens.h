// The screens laid over play: the pause menu and the game-over screen, with
// their buttons bound to the player's operations.
#pragma once

#include "platform/core/Scene.h"
#include "player/Playercontroller.h"

namespace scenes {

struct GameScreens {
    platform::GameObject* pausemenu;
    platform::GameObject* gameoverobjects;
    platform::GameObject* highscoreCaption;
    platform::GameObject* coincount;
};

// Both screens, hidden, on `canvas`.
GameScreens buildGameScreens(platform::Scene& scene, platform::GameObject& canvas,
                             player::Playercontroller& pc);

}  // namespace scenes
