#include "platform/core/GameObject.h"

#include <algorithm>

#include "platform/core/Behaviour.h"
#include "platform/core/Scene.h"

namespace platform {

GameObject::GameObject(Scene& scene, std::string objectName)
    : name(std::move(objectName)), scene_(scene), transform_(*this) {}

GameObject::~GameObject() = default;

void GameObject::refreshHierarchy() {
    const bool wasShown = activeInHierarchy_;
    activeInHierarchy_ = active_ && (parent_ == nullptr || parent_->activeInHierarchy_);
    if (activeInHierarchy_ && !wasShown) ++scene_.showings_;
    for (Behaviour* b : behaviours_) b->shown_ = activeInHierarchy_;
    for (GameObject* c : children_) c->refreshHierarchy();
}

void GameObject::setActive(bool active) {
    if (active_ == active) return;
    active_ = active;
    refreshHierarchy();
    // Sent even when a hidden parent leaves the effective state unchanged, and only for this
    // object, not its descendants.
    for (const auto& part : scene_.parts_) part->shownChanged(*this);
}

void GameObject::setParent(GameObject* parent) {
    if (parent == parent_ || parent == this) return;
    for (const GameObject* p = parent; p; p = p->parent_) {
        if (p == this) return;  // would make a loop
    }
    const Vec3 worldPosition = transform_.position();
    const float worldRotation = transform_.rotation();
    if (parent_) std::erase(parent_->children_, this);
    parent_ = parent;
    if (parent_) parent_->children_.push_back(this);
    // The world values kept were worked out under the old parent.
    transform_.moved();
    refreshHierarchy();
    transform_.setPosition(worldPosition);
    transform_.setRotation(worldRotation);
    for (const auto& part : scene_.parts_) part->parentChanged(*this);
}

GameObject* GameObject::child(std::string_view childName) const {
    for (GameObject* c : children_) {
        if (c->name == childName) return c;
    }
    return nullptr;
}

GameObject* GameObject::findInChildren(std::string_view descendantName) const {
    for (GameObject* c : children_) {
        if (c->name == descendantName) return c;
        // Depth first: a match below the first child wins over the second child itself.
        if (GameObject* found = c->findInChildren(descendantName)) return found;
    }
    return nullptr;
}

void GameObject::attach(std::unique_ptr<Component> component) {
    Component& c = *component;
    c.owner_ = this;
    c.scene_ = &scene_;
    components_.push_back(std::move(component));
    // A remembered miss may now be a hit.
    lookups_.clear();
    if (auto* behaviour = dynamic_cast<Behaviour*>(&c)) {
        behaviours_.push_back(behaviour);
        scene_.registerBehaviour(*behaviour);
    }
    // Comes last, so onAttach can already use the owner, the scene and the component list.
    c.onAttach();
}

void GameObject::detachComponents() {
    for (auto it = components_.rbegin(); it != components_.rend(); ++it) (*it)->onDetach();
}

}  // namespace platform
