// A behaviour's partner component on another object, remembered between
// frames: looked up once for each object it is asked about, and again only
// when asked about another object, when the partner is gone, or while the
// object has none yet (it may gain one later).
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
        return found_.get();
    }

  private:
    Ref<GameObject> owner_;
    Ref<T> found_;
};

}  // namespace platform
