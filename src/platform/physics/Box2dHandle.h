// A pointer to a Box2D object under a name of our own, so the physics headers
// that game code includes never name a Box2D type. Only the physics sources,
// which include Box2dTypes.h, can read or write one through the real type.
#pragma once

#include <concepts>
#include <cstddef>

namespace platform {

// What each handle stands for; defined in Box2dTypes.h.
template <typename Tag>
struct Box2dType;
struct Box2dBodyTag;
struct Box2dFixtureTag;
struct Box2dWheelJointTag;
// The world itself is owned through a class of our own around b2World.
struct Box2dWorld;

template <typename Tag>
class Box2dHandle {
  public:
    Box2dHandle() = default;
    Box2dHandle(std::nullptr_t) {}
    // T defers naming the real type until the constructor is used, so headers
    // that only hold a handle compile without Box2dTypes.h.
    template <typename B, typename T = Tag>
    requires std::same_as<B, typename Box2dType<T>::type> Box2dHandle(B* target)
        : target_(target) {}

    // The Box2D object. T is a parameter only so that the real type is named
    // when a physics source, which knows it, asks for it.
    template <typename T = Tag>
    typename Box2dType<T>::type* get() const {
        return static_cast<typename Box2dType<T>::type*>(target_);
    }
    template <typename T = Tag>
    typename Box2dType<T>::type* operator->() const {
        return get<T>();
    }
    template <typename B, typename T = Tag>
    requires std::same_as<B, typename Box2dType<T>::type>
    operator B*() const { return get<T>(); }
    explicit operator bool() const { return target_ != nullptr; }
    bool operator==(const Box2dHandle&) const = default;

  private:
    void* target_ = nullptr;
};

using BodyHandle = Box2dHandle<Box2dBodyTag>;
using FixtureHandle = Box2dHandle<Box2dFixtureTag>;
using WheelJointHandle = Box2dHandle<Box2dWheelJointTag>;

}  // namespace platform
