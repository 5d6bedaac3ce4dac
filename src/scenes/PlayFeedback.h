// What play tells the player over the world, under every interface: the
// slow-motion vignette and the red flash and camera shake of a hit, drawn as
// the topmost part of the world itself, and the canvas the kill popups stand on.
#pragma once

#include <vector>

#include "platform/core/Scene.h"
#include "platform/render/Camera.h"
#include "player/Playercontroller.h"

namespace scenes {

struct PlayFeedback {
    // A screen-space canvas under the interface and the bars, for the kill popups.
    platform::GameObject* layer;
};

// The feedback for the `pilots` sharing the screen (at least one; the first
// one's slow-motion factor is the tint's), drawn through `camera`, on a
// canvas of its own.
PlayFeedback buildPlayFeedback(platform::Scene& scene, platform::Camera& camera,
                               const std::vector<player::Playercontroller*>& pilots);

}  // namespace scenes
