// What every scene starts from: a still camera looking at the dusk sky, and
// a looping piece of music that follows the stored music volume.
#pragma once

#include <string_view>

#include "platform/audio/AudioSource.h"
#include "platform/core/Scene.h"
#include "platform/render/Camera.h"

namespace scenes {

// "Main Camera" at `position` (z -10) with the sky gradient behind everything.
platform::Camera& skyCamera(platform::Scene& scene, platform::Vec2 position, float halfHeight);

// Loops `piece` on `object` at `volume` times the stored music volume.
platform::AudioSource& addMusic(platform::GameObject& object, std::string_view piece, float volume);

}  // namespace scenes
