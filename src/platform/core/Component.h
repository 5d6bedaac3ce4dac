// A component hangs on one object for its whole life. Behaviours (game logic)
// and engine parts (bodies, shapes, sprites, widgets) are all components.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/core/Ref.h"

namespace platform {

class Description;
class Engine;
class GameObject;
class Scene;
class Services;

// Names the component's class for dumps and logs, letter for letter.
#define SKYLULL_COMPONENT(ClassName)             \
    std::string_view typeName() const override { \
        return #ClassName;                       \
    }

class Component : public Trackable {
  public:
    ~Component() override = default;

    virtual std::string_view typeName() const = 0;
    // Writes the component's public fields of plain types for state dumps.
    virtual void describe(Description&) const {}

    GameObject& gameObject() const { return *owner_; }
    // Kept beside the owner: every pass asks for it (time, the engine), and
    // an object never changes scene.
    Scene& scene() const { return *scene_; }
    // The engine that runs the scene (game code includes its header to use
    // it); the folders below the engine use services() instead.
    Engine& engine() const;
    Services& services() const;

  protected:
    // Called once the component is on its object (so owner and scene are known),
    // right after it was added. Engine components create their resources here.
    virtual void onAttach() {}
    // Called when the object is about to be destroyed, before any memory goes.
    virtual void onDetach() {}

  private:
    friend class GameObject;
    friend class Scene;
    GameObject* owner_ = nullptr;
    Scene* scene_ = nullptr;
    // For behaviours: the place it took among the scene's behaviours, which
    // is the order of the scene's lists of them.
    std::uint64_t joined_ = 0;
};

}  // namespace platform
