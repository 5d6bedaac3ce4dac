// A scene owns its objects, their physics world and their timed sequences.
// Scenes are made by builders registered on the engine by name.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/GameObject.h"
#include "platform/core/Sequence.h"
#include "platform/core/Template.h"

namespace platform {

class Behaviour;
class Engine;
class PhysicsWorld;

class Scene {
  public:
    Scene(Engine& engine, std::string name);
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    const std::string& name() const { return name_; }
    Engine& engine() const { return engine_; }
    PhysicsWorld& physics() const { return *physics_; }
    Scheduler& scheduler() { return scheduler_; }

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

    // Frame phases, called by the engine in its fixed order.
    void runStarts();
    void runUpdates();
    void destroyMarked(double gameTime);

  private:
    friend class GameObject;
    void registerBehaviour(Behaviour& behaviour);
    void markTree(GameObject& object);

    struct DelayedDestroy {
        Ref<GameObject> object;
        double at;
    };

    Engine& engine_;
    std::string name_;
    std::unique_ptr<PhysicsWorld> physics_;
    Scheduler scheduler_;
    std::vector<std::unique_ptr<GameObject>> objects_;
    std::vector<Behaviour*> behaviours_;
    std::vector<Behaviour*> unstarted_;
    std::vector<DelayedDestroy> delayed_;
    bool anyMarked_ = false;
};

}  // namespace platform
