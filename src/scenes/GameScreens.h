// The screens laid over play: the pause menu and the game-over screen, with
// their buttons bound to the player's operations.
#pragma once

#include "platform/core/Scene.h"
#include "platform/ui/Text.h"
#include "player/Playercontroller.h"

namespace scenes {

struct GameScreens {
    platform::GameObject* pausemenu;
    platform::GameObject* gameoverobjects;
    platform::GameObject* highscoreCaption;
    platform::GameObject* coincount;
};

// The pause menu (its main page and its settings page), hidden, on `canvas`.
platform::GameObject& buildPauseMenu(platform::Scene& scene, platform::GameObject& canvas,
                                     player::Playercontroller& pc);

// Both screens, hidden, on `canvas`.
GameScreens buildGameScreens(platform::Scene& scene, platform::GameObject& canvas,
                             player::Playercontroller& pc);

struct DuelOver {
    platform::GameObject* gameoverobjects;
    platform::Text* winner;  // shows the winning player's name
};

// The two-player game-over screen, hidden: who won, restart and menu.
DuelOver buildDuelOver(platform::Scene& scene, platform::GameObject& canvas,
                       player::Playercontroller& pc);

}  // namespace scenes
