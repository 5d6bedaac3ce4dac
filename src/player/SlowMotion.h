// The player's slow motion. In one-player scenes letting go of the stick
// slows the game to `slowdownfactor` (a cue sounds, the music is muffled) and
// taking it again returns the game to `slomocounter`: full speed, or less
// just after a hit, from which it recovers over `damageslomolength` seconds.
// In local multiplayer steering fills a quota of slow motion instead, which
// the TimeController spends. The physics step and the engine pitch follow the
// time scale either way. Plain state that the player's behaviour drives.
#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/ui/UiImage.h"
#include "player/Cameracontroller.h"

namespace player {

class SlowMotion {
  public:
    // The time scale of slow motion.
    float slowdownfactor = 0.0f;
    // Seconds of game time a hit's slow-down takes to wear off.
    float damageslomolength = 2.0f;
    platform::ClipRef enterslomosound;
    platform::ClipRef exitslomosound;
    // Seconds of steering that fill the whole quota (local multiplayer).
    float SlomoCoolDown = 1.0f;

    // The time scale of a steering frame: slowdownfactor right after a hit,
    // back up to 1 over damageslomolength.
    float slomocounter = 1.0f;
    bool slomostate = false;
    // Local multiplayer: the stick is held this frame, and the share of slow
    // motion left, from 0 to 1.
    bool isControlling = false;
    float SlomoQuota = 0.0f;

    // One-player scenes, the stick held: slow motion ends (heard, and the
    // music on `camera` opens up) and the game runs at slomocounter.
    void speedUp(platform::Time& time, platform::AudioSource* audio, Cameracontroller* camera);
    // One-player scenes, the stick let go: slow motion begins (heard, and
    // the music muffled) at slowdownfactor.
    void slowDown(platform::Time& time, platform::AudioSource* audio, Cameracontroller* camera);
    void playEnterCue(platform::AudioSource* audio) const;
    void playExitCue(platform::AudioSource* audio) const;
    // The physics step shrinks with the time scale, and slower time lowers
    // the engine's pitch a little.
    static void followTimeScale(platform::Time& time, platform::AudioSource* audio);

    // A hit: the next steering frames start again from slowdownfactor.
    void hitSlowDown();
    // One frame of recovery from a hit, kept between min(slowdownfactor, 1) and 1.
    void recover(float dt);

    // Local multiplayer, the stick held for `dt` seconds of game time.
    void takeTheStick(float dt);
    // Local multiplayer: the quota is kept in [0, 1] and shown on `indicator`.
    void showQuota(platform::UiImage* indicator);
};

}  // namespace player
