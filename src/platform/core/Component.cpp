/*
 * Forwards to the scene, whose pointer stays null until GameObject::attach sets it.
 */
#include "platform/core/Component.h"

#include "platform/core/Scene.h"

namespace platform {

Engine& Component::engine() const {
    return scene_->engine();
}
Services& Component::services() const {
    return scene_->services();
}

}  // namespace platform
