/*
 * Switches the time scale between slow motion and steering speed; a hit lowers the latter through
 * slomocounter, and recover() raises it again. followTimeScale() reads whatever scale is set, so
 * it reflects a switch only when called after it.
 */
#include "player/SlowMotion.h"

#include <algorithm>

namespace player {

namespace {
constexpr float kFixedStepAtFullSpeed = 0.02f;
constexpr float kSlowMotionPitchDrop = -0.05f;
}  // namespace

void SlowMotion::speedUp(platform::Time& time, platform::AudioSource* audio,
                         Cameracontroller* camera) {
    // slomostate still holds the previous state here, so the cue and the music change come once
    // per switch, not on every steering frame.
    if (slomostate) {
        playExitCue(audio);
        if (camera) camera->bgmexitslomo();
    }
    slomostate = false;
    time.timeScale = slomocounter;
}

void SlowMotion::slowDown(platform::Time& time, platform::AudioSource* audio,
                          Cameracontroller* camera) {
    if (!slomostate) {
        playEnterCue(audio);
        if (camera) camera->bgmenterslomo();
    }
    slomostate = true;
    time.timeScale = slowdownfactor;
}

void SlowMotion::playEnterCue(platform::AudioSource* audio) const {
    if (audio) audio->playOneShot(enterslomosound, 1.0f);
}

void SlowMotion::playExitCue(platform::AudioSource* audio) const {
    if (audio) audio->playOneShot(exitslomosound, 1.0f);
}

void SlowMotion::followTimeScale(platform::Time& time, platform::AudioSource* audio) {
    time.fixedDeltaTime = time.timeScale * kFixedStepAtFullSpeed;
    // At a time scale of 0.2 the pitch is 1 + 0.8 * -0.05 = 0.96.
    if (audio) audio->pitch = 1.0f + (1.0f - time.timeScale) * kSlowMotionPitchDrop;
}

void SlowMotion::hitSlowDown() {
    slomocounter = slowdownfactor;
}

void SlowMotion::recover(float dt) {
    slomocounter += (1.0f / damageslomolength) * dt;
    // std::clamp needs its lower bound no higher than its upper, hence the inner min for a
    // slowdownfactor above 1.
    slomocounter = std::clamp(slomocounter, std::min(slowdownfactor, 1.0f), 1.0f);
}

void SlowMotion::takeTheStick(float dt) {
    isControlling = true;
    SlomoQuota += dt / SlomoCoolDown;
}

void SlowMotion::showQuota(platform::UiImage* indicator) {
    SlomoQuota = std::clamp(SlomoQuota, 0.0f, 1.0f);
    if (indicator) indicator->fillAmount = SlomoQuota;
}

}  // namespace player
