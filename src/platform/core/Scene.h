// A scene owns its objects, the parts that mirror them (the physics world) and
// their timed sequences. Scenes are made by builders registered on the engine
// by name; the engine hands each one its services.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/ScenePart.h"
#include "platform/core/Sequence.h"
#include "platform/core/Services.h"
#include "platform/core/Template.h"
#include "platform/core/Time.h"

namespace platform {

class Behaviour;
// The engine is declared here by name only, so that game code can reach the
// engine of its scene; nothing in this folder looks inside it.
class Engine;

class Scene {
  public:
    // `services` must hold the clocks (Time) and outlive the scene.
    Scene(Services& services, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    // The engine that runs this scene; throws std::logic_error when it was
    // made without one.
    Engine& engine() const { return services_.get<Engine>(); }
    Services& services() const { return services_; }
    // The clocks of the engine that runs this scene.
    Time& time() const { return time_; }
    Scheduler& scheduler() { return scheduler_; }

    // Adds a part built from `args`; it lives until the scene goes.
    template <typename T, typename... Args>
    T& addPart(Args&&... args) {
        auto part = std::make_unique<T>(std::forward<Args>(args)...);
        T& added = *part;
        parts_.push_back(std::move(part));
        return added;
    }
    // The first part that is a T, or nullptr.
    template <typename T>
    T* findPart() const {
        for (const auto& p : parts_) {
            if (auto* t = dynamic_cast<T*>(p.get())) return t;
        }
        return nullptr;
    }

    GameObject& createObject(std::string objectName, GameObject* parent = nullptr);
    // A fresh copy of `recipe` named "<name>(Clone)", placed at a world position
    // and rotation under `parent`. Its behaviours start before their first update.
    GameObject& instantiate(const TemplateRef& recipe, Vec3 position, float rotation = 0.0f,
                            GameObject* parent = nullptr);
    // Marks `object` and its children for destruction at the end of this frame,
    // or of the first frame `delaySeconds` of game time from now.
    void destroy(GameObject& object, double delaySeconds = 0.0);

    // First shown object of that name / tag, in creation order.
    GameObject* find(std::string_view objectName) const;
    GameObject* findWithTag(std::string_view tag) const;
    template <typename T>
    T* findComponent() const {
        for (const auto& o : objects_) {
            if (!o->activeInHierarchy()) continue;
            if (T* t = o->getComponent<T>()) return t;
        }
        return nullptr;
    }
    // Every object in creation order, shown or not.
    const std::vector<std::unique_ptr<GameObject>>& objects() const { return objects_; }

    // For a behaviour whose lateUpdate has nothing to do until something
    // happens to it (an emptied burst emitter): called from its lateUpdate,
    // takes it out of that pass, which spares a crowd of idle ones a visit
    // each frame. rejoinLateUpdates puts it back in its place, so it runs in
    // this frame's pass when its place is still ahead; nothing for one that
    // never left.
    void restFromLateUpdates(Behaviour& behaviour);
    void rejoinLateUpdates(Behaviour& behaviour);

    // Frame phases, called by the engine in its fixed order.
    void runStarts();
    void runUpdates();
    void destroyMarked(double gameTime);

  private:
    friend class GameObject;
    void registerBehaviour(Behaviour& behaviour);
    // One pass of runUpdates over the first `count` of `list`: calls `Pass` on
    // those ready for it, then drops those whose class turned out to have no
    // `Pass` of its own (flag `Own` cleared), keeping the others' order.
    // `count` and the place `at` in the list are kept by the caller, so a
    // behaviour that rejoins the list mid-pass can move them.
    template <void (Behaviour::*Pass)(), bool Behaviour::*Own>
    void runPass(std::vector<Behaviour*>& list, std::size_t& count, std::size_t& at);
    void markTree(GameObject& object);

    // A destruction asked for later: the object, and the game time it is due.
    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };
    // Orders the heap of them so the soonest is on top.
    static bool laterFirst(const DelayedDestroy& a, const DelayedDestroy& b);
    // Drops from `list` those of `dying` (behaviours in the order they joined
    // the scene) for which `inList` says they are in it.
    template <typename InList>
    static void dropDying(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& dying,
                          InList inList);

    Services& services_;
    Time& time_;
    std::string name_;
    std::vector<std::unique_ptr<ScenePart>> parts_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    // Every behaviour in creation order, less those known to have no update
    // (or no lateUpdate) of their own: most have only one of the two.
    std::vector<Behaviour*> updating_;
    std::vector<Behaviour*> lateUpdating_;
    // Where runUpdates is, and in its pass over lateUpdating_ how many run
    // and which one is running.
    enum class Phase { Outside, Updates, LateUpdates };
    Phase phase_ = Phase::Outside;
    std::size_t lateCount_ = 0;
    std::size_t lateAt_ = 0;
    std::vector<Behaviour*> unstarted_;
    // Objects turned shown (themselves or through a parent) so far.
    std::uint64_t showings_ = 0;
    // The last pass of runStarts left only behaviours on hidden objects, and
    // nothing was shown or added since: another pass would start nothing.
    bool startsSettled_ = false;
    std::uint64_t settledShowings_ = 0;
    // A heap, soonest on top.
    std::vector<DelayedDestroy> delayed_;
    // Objects marked since the last destroyMarked, each once: with a crowd a
    // scan of every object for the few that die would cost the most.
    std::vector<GameObject*> marked_;
    // Scratch for the behaviours a pass or destroyMarked takes out of a list.
    std::vector<Behaviour*> gone_;
    // Numbers handed to objects and behaviours in the order they are made.
    std::uint64_t objectsMade_ = 0;
    std::uint64_t behavioursMade_ = 0;
};

}  // namespace platform
