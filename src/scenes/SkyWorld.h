// The world the player's own scenes fly in, shared by "Arcade" and "Creative":
// the camera that follows the plane with its music and slow-motion filter,
// the parallax clouds, the endless ground, and the in-play interface.
#pragma once

#include <string_view>

#include "platform/core/Scene.h"
#include "platform/input/FloatingJoystick.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "player/Buttoncontroller.h"
#include "player/Playercontroller.h"
#include "scenes/PlayFeedback.h"
#include "scoring/RunTally.h"

namespace scenes {

// "Main Camera" on the plane, playing `music`, with the sky behind everything.
platform::GameObject& buildSkyCamera(platform::Scene& scene, platform::GameObject& plane,
                                     std::string_view music);
void buildSkyClouds(platform::Scene& scene, platform::GameObject& cameraObject,
                    platform::Rigidbody& planeBody);
void buildSkyGround(platform::Scene& scene, platform::GameObject& plane,
                    platform::Rigidbody& planeBody);

// The interface is built before the plane so that the stick has taken this
// frame's input by the time the plane reads it.
struct Hud {
    platform::FloatingJoystick* stick;
    platform::GameObject* power;
    platform::GameObject* pause;
    platform::Text* score;
    platform::GameObject* detector;
    player::Buttoncontroller* powerLook;
    platform::GameObject* canvas;
    platform::GameObject* gameUI;
    platform::Button* pauseButton;
    platform::Button* powerButton;
    // The stick read-outs, hidden; the stats display shows them.
    platform::GameObject* xval;
    platform::GameObject* yval;
    // The canvas of the screens laid over play, fitted to the screen.
    platform::GameObject* screens;
};

// The "Canvas" with the scene's Fontcontroller, the score, the pause button
// and the stick read-outs; under it the "Sticks" canvas with the floating
// stick over the whole screen and the power button, which keeps 800 units
// across the screen so the stick's halves and the button's corners hold on
// every shape; over both, the empty canvas of the screens laid over play
// (see screensCanvas()).
Hud buildSkyHud(platform::Scene& scene);

// The player's flight as both scenes lay it out: the interface, the plane
// with its bars, the camera playing `music`, clouds and ground, the feedback
// over the world with the kill popups and the run's tally, and the plane wired to its stick,
// buttons, camera and Space for the move.
struct SkyFlight {
    Hud hud;
    player::Playercontroller* pc;
    platform::GameObject* camera;
    PlayFeedback feedback;
    scoring::RunTally* tally;
};
SkyFlight buildSkyFlight(platform::Scene& scene, std::string_view music);

}  // namespace scenes
