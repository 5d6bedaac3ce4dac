// The ice ability's freeze, the same for missiles and enemy planes: an ice
// burst, then half-transparent white and fully locked for `duration` seconds
// of game time, then released upward at (0, 1), opaque again, with a second
// ice burst. `frozen` is true in between.
#pragma once

#include "platform/core/Behaviour.h"
#include "platform/core/Template.h"
#include "platform/physics/Rigidbody.h"

namespace enemies {

// The copy of `recipe` at the object's position; nullptr, with a warning
// naming `what`, when there is no template.
platform::GameObject* spawnAt(platform::Behaviour& owner, const platform::TemplateRef& recipe,
                              const char* what);

// The sequence after the first ice burst; the owner starts it. It refers to
// the owner's fields, which live as long as the sequence does.
platform::Sequence freezeFor(platform::Behaviour& owner,
                             const platform::Ref<platform::Rigidbody>& body, bool& frozen,
                             const platform::TemplateRef& icePuff, float duration);

}  // namespace enemies
