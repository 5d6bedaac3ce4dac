// A component with game logic. The engine calls start() once, after the code
// that created the object has filled in its fields and before its first
// update() and its first contact; then update() once per frame while the
// object is shown and the behaviour enabled; contact calls after each physics
// step. Public fields are settings, named as the game rules name them.
#pragma once

#include "platform/core/Component.h"
#include "platform/core/Contact.h"
#include "platform/core/Random.h"
#include "platform/core/Sequence.h"

namespace platform {

// The engine's store, declared by name only: behaviours reach it here, the
// object model never looks inside it.
class PreferenceStore;
struct Time;

class Behaviour : public Component {
  public:
    bool enabled = true;

    virtual void start() {}
    // The base versions do nothing and tell the scene so: a class that does
    // not override one is left out of that pass from then on. An override
    // must not call them.
    virtual void update() { ownUpdate_ = false; }
    // After every update() of the frame; for things that follow others (the camera).
    virtual void lateUpdate() { ownLateUpdate_ = false; }
    virtual void onTriggerEnter(const Contact&) {}
    // The base stay calls tell the physics world, as update() tells the scene:
    // a class without its own is not called for every touching pair every
    // step from then on. An override must not call them.
    virtual void onTriggerStay(const Contact&) { ownTriggerStay_ = false; }
    virtual void onTriggerExit(const Contact&) {}
    virtual void onCollisionEnter(const Contact&) {}
    virtual void onCollisionStay(const Contact&) { ownCollisionStay_ = false; }
    virtual void onCollisionExit(const Contact&) {}
    // The object is being destroyed (end of frame); others may still be alive.
    virtual void onDestroy() {}

    bool started() const { return started_; }
    // False once the base stay call of that kind (trigger or solid) ran.
    bool hearsStay(bool trigger) const { return trigger ? ownTriggerStay_ : ownCollisionStay_; }

  protected:
    // The clocks, the saved preferences and the game's random generator of
    // the engine that runs the scene.
    Time& time() const;
    PreferenceStore& prefs() const;
    Random& random() const;
    // Runs `sequence` at once up to its first wait; it then resumes in the frame
    // its wait ends, and is dropped if this object is destroyed first.
    void startSequence(Sequence sequence);
    void stopAllSequences();

  private:
    friend class GameObject;
    friend class Scene;
    bool started_ = false;
    // Its object's activeInHierarchy, kept here by the object so the scene's
    // passes read the behaviour alone and not its object too.
    bool shown_ = true;
    // Cleared by the base update()/lateUpdate(): the class has none of its own.
    bool ownUpdate_ = true;
    bool ownLateUpdate_ = true;
    bool ownTriggerStay_ = true;
    bool ownCollisionStay_ = true;
};

}  // namespace platform
