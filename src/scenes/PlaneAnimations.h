// The plane sprites' animation sets: one per skin, picking the normal or the
// mirrored picture by the heading so a plane is never drawn upside down.
#pragma once

#include <string>

#include "platform/render/AnimationSet.h"

namespace scenes {

// Headings (degrees) between these fly leftwards and use the mirrored picture.
inline constexpr float kLeftwardFrom = 90.0f;
inline constexpr float kLeftwardTo = 270.0f;

// The set for pictures "<prefix>" and "<prefix>/flipped" (e.g. "plane/boost").
platform::AnimationSetRef headingAnimation(const std::string& prefix);

}  // namespace scenes
