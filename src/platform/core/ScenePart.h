// A sub-system that lives exactly as long as one scene and mirrors its objects
// (the physics world keeps a body per object). The scene owns its parts, tells
// them when objects are shown, hidden or moved under another parent and when
// destroyed objects have let go of their components, and deletes them after
// all of its objects, last added first.
#pragma once

namespace platform {

class GameObject;

class ScenePart {
  public:
    virtual ~ScenePart() = default;

    // `object`'s own shown flag changed (its children follow it).
    virtual void shownChanged(GameObject&) {}
    // `object` is now under another parent, its world pose kept.
    virtual void parentChanged(GameObject&) {}
    // Objects destroyed this frame have detached their components; they are
    // still in memory until this call returns.
    virtual void componentsReleased() {}
};

}  // namespace platform
