/*
 * Keeps the menu's visibility, the clock and ispaused in step by changing all three together in
 * pause() and resume().
 */
#include "player/PauseMenu.h"

#include "shared/SceneNames.h"

namespace player {

using platform::show;

void PauseMenu::pause(platform::Time& time) {
    show(pausemenu, true);
    time.timeScale = 0.0f;
    ispaused = true;
}

void PauseMenu::resume(platform::Time& time, float slowdownfactor) {
    show(pausemenu, false);
    time.timeScale = slowdownfactor;
    ispaused = false;
}

void PauseMenu::restart(platform::Engine& engine) {
    // A pause leaves the clock at 0, so it is set running again before the load.
    engine.time().timeScale = 1.0f;
    engine.loadScene(engine.activeSceneName());
}

void PauseMenu::backToMenu(platform::Engine& engine) {
    engine.time().timeScale = 1.0f;
    engine.loadScene(shared::kMenu);
}

void PauseMenu::toggleStats() {
    isstats = !isstats;
    showStats();
}

// Applies isstats without changing it, so repeated calls are harmless.
void PauseMenu::showStats() {
    show(statsmenu, isstats);
    show(Xval, isstats);
    show(Yval, isstats);
}

}  // namespace player
