/*
 * Copies the plane's position to the camera after the updates, and sweeps the low-pass cutoff of
 * its own object down and up for slow motion. Both sweeps take their step size from step() and run
 * to the end inside one call, so they need the filter that start() looks up.
 */
#include "player/Cameracontroller.h"

#include "platform/core/Description.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace player {

void Cameracontroller::start() {
    audiosource = gameObject().getComponent<platform::AudioSource>();
    audioLowPassFilter = gameObject().getComponent<platform::AudioLowPassFilter>();
}

// Following in lateUpdate keeps the plane exactly centred in the frame it moved.
void Cameracontroller::lateUpdate() {
    if (!player) return;
    const platform::Vec3 p = player->transform().position();
    gameObject().transform().setPosition(platform::Vec3{p.x, p.y, -10.0f});
}

// With slomofrequency 500, transitiontime 1 and a frame of 0.02 s the step is 10.
float Cameracontroller::step() const {
    return transitiontime != 0.0f ? slomofrequency / transitiontime * time().deltaTime : 0.0f;
}

void Cameracontroller::bgmenterslomo() {
    const float s = step();
    // The negated test also refuses NaN, and a negative step would drive the cutoff away from its
    // target.
    if (!audioLowPassFilter || !(s > 0.0f)) return;
    float& cutoff = audioLowPassFilter->cutoffFrequency;
    // A step too small to change the float would never arrive: stop there.
    while (cutoff > slomofrequency && cutoff - s != cutoff) cutoff -= s;
}

void Cameracontroller::bgmexitslomo() {
    const float s = step();
    if (!audioLowPassFilter || !(s > 0.0f)) return;
    // The last step may pass the target: from 4995, a step of 10 ends at 5005.
    float& cutoff = audioLowPassFilter->cutoffFrequency;
    while (cutoff < kOpenCutoff && cutoff + s != cutoff) cutoff += s;
}

void Cameracontroller::describe(platform::Description& out) const {
    out.field("player", player.get());
    out.field("slomofrequency", slomofrequency);
    out.field("transitiontime", transitiontime);
    out.field("cutoff", audioLowPassFilter ? audioLowPassFilter->cutoffFrequency : 0.0f);
}

}  // namespace player
