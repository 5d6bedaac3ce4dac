// What a behaviour is told about a contact: the other object and the two
// shapes that touch. Valid for the duration of the call.
#pragma once

#include "platform/core/Math.h"

namespace platform {

class GameObject;
class Shape;

struct Contact {
    GameObject& other;      // the object of the other shape
    Shape& otherShape;      // the other shape
    Shape& ownShape;        // this object's shape in the contact
    Vec2 point;             // a world point of the contact (solid contacts; else the midpoint)
    Vec2 normal;            // from this object toward the other (solid contacts; else zero)
    Vec2 relativeVelocity;  // other body's velocity minus this one's, at the time of the report
};

}  // namespace platform
