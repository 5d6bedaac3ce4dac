// What a behaviour is told about a contact: the other object and the two
// colliders that touch. Valid for the duration of the call.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class Collider;
class GameObject;

struct Contact {
    GameObject& other;      // the object of the other collider
    Collider& otherShape;   // the other collider
    Collider& ownShape;     // this object's collider in the contact
    Vec2 point;             // a world point of the contact (solid contacts; else the midpoint)
    Vec2 normal;            // from this object toward the other (solid contacts; else zero)
    Vec2 relativeVelocity;  // other body's velocity minus this one's, at the time of the report
};

}  // namespace platform
