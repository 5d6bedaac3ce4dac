#include "platform/core/Scene.h"

#include <algorithm>
#include <iterator>

#include "platform/core/Behaviour.h"

namespace platform {

namespace {

// The object or behaviour an entry of one of the scene's lists stands for.
template <typename T>
T* addressOf(T* entry) {
    return entry;
}
template <typename T>
T* addressOf(const std::unique_ptr<T>& entry) {
    return entry.get();
}

// Removes `gone` from `list`, where `gone` is a part of `list` in the same
// order, none before `from`. Compares addresses only: the entries that stay
// are not read, which with a crowd would be a wait for memory each.
template <typename List, typename T>
void removeInOrder(List& list, typename List::iterator from, const std::vector<T*>& gone) {
    if (gone.empty()) return;
    auto next = gone.begin();
    auto out = from;
    for (auto in = from; in != list.end(); ++in) {
        if (next != gone.end() && addressOf(*in) == *next) {
            ++next;
            continue;
        }
        *out++ = std::move(*in);
    }
    list.erase(out, list.end());
}

}  // namespace

Scene::Scene(Services& services, std::string name)
    : services_(services), time_(services.get<Time>()), name_(std::move(name)) {}

Scene::~Scene() {
    // Sequences first (their frames may hold references to objects), then the
    // objects, children before parents, then the parts, last added first.
    scheduler_.clear();
    for (auto it = objects_.rbegin(); it != objects_.rend(); ++it) (*it)->detachComponents();
    objects_.clear();
    while (!parts_.empty()) parts_.pop_back();
}

GameObject& Scene::createObject(std::string objectName, GameObject* parent) {
    objects_.push_back(std::make_unique<GameObject>(*this, std::move(objectName)));
    GameObject& object = *objects_.back();
    object.made_ = objectsMade_++;
    if (parent) {
        object.parent_ = parent;
        parent->children_.push_back(&object);
        object.activeInHierarchy_ = parent->activeInHierarchy_;
    }
    return object;
}

GameObject& Scene::instantiate(const TemplateRef& recipe, Vec3 position, float rotation,
                               GameObject* parent) {
    GameObject& object = createObject(recipe->name + "(Clone)", parent);
    object.transform().setPosition(position);
    object.transform().setRotation(rotation);
    object.template_ = recipe;
    if (recipe->build) recipe->build(object);
    return object;
}

bool Scene::laterFirst(const DelayedDestroy& a, const DelayedDestroy& b) {
    return a.at > b.at;
}

void Scene::destroy(GameObject& object, double delaySeconds) {
    if (delaySeconds > 0.0) {
        delayed_.push_back({Ref<GameObject>(object), time_.time + delaySeconds});
        std::push_heap(delayed_.begin(), delayed_.end(), laterFirst);
        return;
    }
    markTree(object);
}

void Scene::markTree(GameObject& object) {
    if (!object.destroyed_) marked_.push_back(&object);
    object.destroyed_ = true;
    for (GameObject* c : object.children_) markTree(*c);
}

GameObject* Scene::find(std::string_view objectName) const {
    for (const auto& o : objects_) {
        if (o->name == objectName && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

GameObject* Scene::findWithTag(std::string_view tag) const {
    for (const auto& o : objects_) {
        if (o->tag == tag && o->activeInHierarchy()) return o.get();
    }
    return nullptr;
}

void Scene::registerBehaviour(Behaviour& behaviour) {
    behaviour.joined_ = behavioursMade_++;
    behaviour.shown_ = behaviour.gameObject().activeInHierarchy_;
    updating_.push_back(&behaviour);
    lateUpdating_.push_back(&behaviour);
    unstarted_.push_back(&behaviour);
    startsSettled_ = false;
}

void Scene::runStarts() {
    // Most behaviours that wait sit on hidden screens and panels; until an
    // object is shown a scan of them would find each still hidden.
    if (startsSettled_ && settledShowings_ == showings_) return;
    const std::uint64_t showingsBefore = showings_;
    bool onlyHidden = true;
    // start() may create objects whose behaviours join the queue; they start
    // in this same pass, still before anything updates them.
    for (std::size_t i = 0; i < unstarted_.size(); ++i) {
        Behaviour* b = unstarted_[i];
        if (!b || b->started_) continue;
        if (!b->gameObject().activeInHierarchy()) continue;
        if (!b->enabled) {
            // Nothing tells the scene when it is enabled again.
            onlyHidden = false;
            continue;
        }
        b->started_ = true;
        b->start();
        unstarted_[i] = nullptr;
    }
    std::erase(unstarted_, nullptr);
    // A start() above may have shown an object scanned before it.
    startsSettled_ = onlyHidden && showings_ == showingsBefore;
    settledShowings_ = showings_;
}

template <void (Behaviour::*Pass)(), bool Behaviour::*Own>
void Scene::runPass(std::vector<Behaviour*>& list, std::size_t& count, std::size_t& at) {
    gone_.clear();
    std::size_t firstGone = 0;
    // A pass reads each behaviour's flags, scattered over the heap, and then
    // calls it, which reads its class (at its start) and its fields (past its
    // flags); with a crowd most of a pass is waiting for memory, so the
    // first two cache lines of each are fetched well ahead. Written here in
    // the loop: a function doing nothing but fetch is taken by the compiler
    // for one without effect, and its calls are dropped.
    constexpr std::size_t kBehaviourAhead = 16;
    constexpr std::size_t kCacheLine = 64;
    for (at = 0; at < count; ++at) {
        if (at + kBehaviourAhead < list.size()) {
            const char* ahead = reinterpret_cast<const char*>(list[at + kBehaviourAhead]);
            __builtin_prefetch(ahead);
            __builtin_prefetch(ahead + kCacheLine);
        }
        Behaviour* b = list[at];
        if (!b->started_ || !b->enabled || !b->shown_) continue;
        (b->*Pass)();
        if (!(b->*Own)) {
            if (gone_.empty()) firstGone = at;
            gone_.push_back(b);
        }
    }
    removeInOrder(list, list.begin() + static_cast<std::ptrdiff_t>(firstGone), gone_);
}

void Scene::restFromLateUpdates(Behaviour& behaviour) {
    behaviour.ownLateUpdate_ = false;
}

void Scene::rejoinLateUpdates(Behaviour& behaviour) {
    if (behaviour.ownLateUpdate_) return;
    behaviour.ownLateUpdate_ = true;
    if (phase_ == Phase::LateUpdates) {
        // Rested earlier in this pass: still in the list until the pass ends.
        const auto pending = std::find(gone_.begin(), gone_.end(), &behaviour);
        if (pending != gone_.end()) {
            gone_.erase(pending);
            return;
        }
    }
    const auto place = std::lower_bound(
        lateUpdating_.begin(), lateUpdating_.end(), behaviour.joined_,
        [](const Behaviour* b, std::uint64_t joined) { return b->joined_ < joined; });
    const auto at = static_cast<std::size_t>(place - lateUpdating_.begin());
    lateUpdating_.insert(place, &behaviour);
    if (phase_ == Phase::Outside) return;
    // It rested in an earlier frame, so it had its place in this frame's pass.
    ++lateCount_;
    if (phase_ == Phase::LateUpdates && at <= lateAt_) ++lateAt_;
}

void Scene::runUpdates() {
    // Behaviours created during this pass are updated from the next frame on.
    std::size_t updateCount = updating_.size();
    std::size_t updateAt = 0;
    lateCount_ = lateUpdating_.size();
    phase_ = Phase::Updates;
    runPass<&Behaviour::update, &Behaviour::ownUpdate_>(updating_, updateCount, updateAt);
    phase_ = Phase::LateUpdates;
    runPass<&Behaviour::lateUpdate, &Behaviour::ownLateUpdate_>(lateUpdating_, lateCount_, lateAt_);
    phase_ = Phase::Outside;
}

template <typename InList>
void Scene::dropDying(std::vector<Behaviour*>& list, const std::vector<Behaviour*>& dying,
                      InList inList) {
    std::vector<Behaviour*> gone;
    std::copy_if(dying.begin(), dying.end(), std::back_inserter(gone), inList);
    if (gone.empty()) return;
    const auto from = std::lower_bound(
        list.begin(), list.end(), gone.front()->joined_,
        [](const Behaviour* b, std::uint64_t joined) { return b->joined_ < joined; });
    removeInOrder(list, from, gone);
}

void Scene::destroyMarked(double gameTime) {
    // Soonest first: the thousands still waiting are not looked at.
    while (!delayed_.empty() && delayed_.front().at <= gameTime + 1e-9) {
        std::pop_heap(delayed_.begin(), delayed_.end(), laterFirst);
        if (GameObject* due = delayed_.back().object.get()) markTree(*due);
        delayed_.pop_back();
    }
    if (marked_.empty()) return;

    // In the order they were made, as they stand in objects_.
    std::vector<GameObject*> dying = std::move(marked_);
    marked_.clear();
    std::sort(dying.begin(), dying.end(),
              [](const GameObject* a, const GameObject* b) { return a->made_ < b->made_; });
    for (GameObject* o : dying) {
        for (Behaviour* b : o->behaviours_) b->onDestroy();
    }
    // Physics goes first, children before parents, so contacts that end
    // because of it reach the survivors while the dying are still in memory.
    for (auto it = dying.rbegin(); it != dying.rend(); ++it) (*it)->detachComponents();
    for (const auto& part : parts_) part->componentsReleased();

    for (GameObject* o : dying) {
        if (o->parent_ && !o->parent_->destroyed_) std::erase(o->parent_->children_, o);
    }
    std::vector<Behaviour*> dyingBehaviours;
    for (GameObject* o : dying) {
        dyingBehaviours.insert(dyingBehaviours.end(), o->behaviours_.begin(), o->behaviours_.end());
    }
    std::sort(dyingBehaviours.begin(), dyingBehaviours.end(),
              [](const Behaviour* a, const Behaviour* b) { return a->joined_ < b->joined_; });
    // A behaviour leaves a pass list only once it ran the base version, and
    // the waiting list once it started; until then it is in them.
    dropDying(updating_, dyingBehaviours, [](const Behaviour* b) { return b->ownUpdate_; });
    dropDying(lateUpdating_, dyingBehaviours, [](const Behaviour* b) { return b->ownLateUpdate_; });
    dropDying(unstarted_, dyingBehaviours, [](const Behaviour* b) { return !b->started_; });

    // Dying objects are a part of objects_ in the same order.
    const auto from = std::lower_bound(
        objects_.begin(), objects_.end(), dying.front()->made_,
        [](const std::unique_ptr<GameObject>& o, std::uint64_t made) { return o->made_ < made; });
    removeInOrder(objects_, from, dying);
    scheduler_.dropDead();
}

}  // namespace platform
