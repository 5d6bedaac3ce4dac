// The player's own menu buttons: pause and resume, restart and back to the
// menu, and the creative stats panel with its stick read-outs. Plain state
// that the player's behaviour drives.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/engine/Engine.h"

namespace player {

class PauseMenu {
  public:
    platform::Ref<platform::GameObject> pausemenu;
    platform::Ref<platform::GameObject> statsmenu;
    platform::Ref<platform::GameObject> Xval;
    platform::Ref<platform::GameObject> Yval;

    // While paused the stick is not read and the clock stands still.
    bool ispaused = false;
    bool isstats = false;

    void pause(platform::Time& time);
    // The game resumes in slow motion, at `slowdownfactor`, as the stick is
    // let go.
    void resume(platform::Time& time, float slowdownfactor);
    // The scene starts again (or the menu loads) at full speed, at the end of
    // the frame.
    static void restart(platform::Engine& engine);
    static void backToMenu(platform::Engine& engine);
    void toggleStats();
    // The panel and the read-outs as isstats says.
    void showStats();
};

}  // namespace player
