// Weak handles between objects and components. A Ref reads empty once its
// target is gone, so "no longer exists" is a test and never a dangling pointer.
#pragma once

#include <memory>

namespace platform {

// Base of everything a Ref can point at. The token is shared with every Ref to
// this object and expires when the object is destroyed.
class Trackable {
  public:
    Trackable() : token_(std::make_shared<Trackable*>(this)) {}
    Trackable(const Trackable&) = delete;
    Trackable& operator=(const Trackable&) = delete;
    virtual ~Trackable() = default;

    const std::shared_ptr<Trackable*>& trackingToken() const { return token_; }

  private:
    std::shared_ptr<Trackable*> token_;
};

template <typename T>
class Ref {
  public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) {
        if (target) {
            token_ = static_cast<const Trackable*>(target)->trackingToken();
            target_ = target;
        }
    }
    Ref(T& target) : Ref(&target) {}
    template <typename U>
    Ref(const Ref<U>& other) : Ref(other.get()) {}

    // The target, or nullptr once it has been destroyed (or was never set).
    T* get() const { return token_.expired() ? nullptr : target_; }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }
    explicit operator bool() const { return get() != nullptr; }
    bool operator==(const Ref& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }
    void reset() { *this = Ref(); }

  private:
    std::weak_ptr<Trackable*> token_;
    T* target_ = nullptr;
};

}  // namespace platform
