// A scene object: name, tag, shown/hidden, an ordered list of children,
// a transform and components. Scenes own objects; code holds Ref<GameObject>.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/core/Template.h"
#include "platform/core/Transform.h"

namespace platform {

class Behaviour;
class Scene;

class GameObject : public Trackable {
  public:
    std::string name;
    std::string tag;

    GameObject(Scene& scene, std::string objectName);
    ~GameObject() override;

    Scene& scene() const { return scene_; }
    Transform& transform() { return transform_; }
    const Transform& transform() const { return transform_; }

    // Shown flag of this object alone, and whether it and every parent are shown.
    bool activeSelf() const { return active_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void setActive(bool active);

    GameObject* parent() const { return parent_; }
    const std::vector<GameObject*>& children() const { return children_; }
    // Moves the object under `parent` (nullptr: the scene root), at the end of
    // the parent's children, keeping its world position and rotation.
    void setParent(GameObject* parent);
    // First direct child of that name, or a descendant at any depth.
    GameObject* child(std::string_view childName) const;
    GameObject* findInChildren(std::string_view descendantName) const;

    template <typename T, typename... Args>
    T& addComponent(Args&&... args) {
        auto component = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *component;
        attach(std::move(component));
        return ref;
    }
    // The first component that is a T (the class itself, a base class or an
    // interface it implements), or nullptr. The answer is remembered per type
    // until a component is added, so repeated look-ups cost a short scan.
    template <typename T>
    T* getComponent() const {
        const void* key = &kLookupKey<std::remove_cv_t<T>>;
        for (const Lookup& known : lookups_) {
            if (known.key == key) return static_cast<T*>(known.found);
        }
        std::remove_cv_t<T>* found = peekComponent<std::remove_cv_t<T>>();
        lookups_.push_back({key, found});
        return found;
    }
    // The same answer without remembering it: for a reader that must leave
    // the object as it is (the start-up thread, while the window opens).
    template <typename T>
    T* peekComponent() const {
        for (const auto& c : components_) {
            if (auto* found = dynamic_cast<T*>(c.get())) return found;
        }
        return nullptr;
    }
    // This object first, then its descendants depth first.
    template <typename T>
    T* getComponentInChildren() const {
        if (T* own = getComponent<T>()) return own;
        for (const GameObject* c : children_) {
            if (T* found = c->getComponentInChildren<T>()) return found;
        }
        return nullptr;
    }
    template <typename T>
    void getComponentsInChildren(std::vector<T*>& out) const {
        for (const auto& c : components_) {
            if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        }
        for (const GameObject* c : children_) c->getComponentsInChildren(out);
    }
    const std::vector<std::unique_ptr<Component>>& components() const { return components_; }
    const std::vector<Behaviour*>& behaviours() const { return behaviours_; }

    // Marked by destroy(); the object still works until the frame ends.
    bool destroyed() const { return destroyed_; }
    // The template this object was made from (for copying a live object).
    const TemplateRef& sourceTemplate() const { return template_; }

  private:
    friend class Scene;
    // One address per looked-up type: its identity in the look-up memory.
    template <typename T>
    static constexpr char kLookupKey = 0;
    struct Lookup {
        const void* key;
        void* found;
    };

    void attach(std::unique_ptr<Component> component);
    void detachComponents();
    // Works activeInHierarchy out again for this object and everything below
    // it, after its own flag or its parent changed.
    void refreshHierarchy();

    Scene& scene_;
    Transform transform_;
    bool active_ = true;
    // active_ of this object and every parent, kept up to date (here and in
    // each of its behaviours) so the per-frame passes read one flag.
    bool activeInHierarchy_ = true;
    bool destroyed_ = false;
    // The place of the object among those the scene made: the order of its list.
    std::uint64_t made_ = 0;
    GameObject* parent_ = nullptr;
    std::vector<GameObject*> children_;
    std::vector<std::unique_ptr<Component>> components_;
    std::vector<Behaviour*> behaviours_;
    // Answers of getComponent, misses included; cleared when a component is added.
    mutable std::vector<Lookup> lookups_;
    TemplateRef template_;
};

// Shows or hides the object a reference names; nothing when it names none
// (an optional scene object that was not wired, or one already destroyed).
inline void show(const Ref<GameObject>& object, bool shown) {
    if (object) object->setActive(shown);
}

}  // namespace platform
