/*
 * Turns the ispaused flag into single Pause() and Resume() calls by comparing it with the previous
 * frame's value. Pausing at speed 0.5 stores 0.5 and sets 0; resuming restores 0.5. A repeated
 * Pause() would store 0 instead.
 */
#include "menus/Pausecontroller.h"

#include "platform/core/Description.h"
#include "platform/core/Time.h"

namespace menus {

void Pausecontroller::update() {
    if (ispaused && !wasPaused_) Pause();
    if (!ispaused && wasPaused_) Resume();
    wasPaused_ = ispaused;
    timescale = time().timeScale;
}

void Pausecontroller::Pause() {
    originaltimescale = time().timeScale;
    platform::show(pausemenu, true);
    time().timeScale = 0.0f;
}

void Pausecontroller::Resume() {
    platform::show(pausemenu, false);
    time().timeScale = originaltimescale;
}

void Pausecontroller::describe(platform::Description& out) const {
    out.field("ispaused", ispaused);
    out.field("originaltimescale", originaltimescale);
    out.field("timescale", timescale);
}

}  // namespace menus
