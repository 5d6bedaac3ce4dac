// A behaviour's partner component on another object, remembered between
// frames: looked up once for each object it is asked about, and again only
// when asked about another object or while that object has none (it may gain
// one later). T may be an interface, as for GameObject::getComponent.
#pragma once

#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace platform {

template <typename T>
class Partner {
  public:
    // The first T on `object` (as GameObject::getComponent finds it), or
    // nullptr for no object or none on it.
    T* on(GameObject* object) {
        if (!object) return nullptr;
        if (object != owner_.get() || !found_) {
            owner_ = object;
            found_ = object->getComponent<T>();
        }
        return found_;
    }

  private:
    // Components live exactly as long as their object, so the remembered
    // pointer is handed out only while the object it was found on is alive.
    Ref<GameObject> owner_;
    T* found_ = nullptr;
};

}  // namespace platform
