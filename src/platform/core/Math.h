// Small vector types for world and canvas coordinates. Angles are degrees,
// counter-clockwise from screen right, as everywhere in the game.
#pragma once

#include <cmath>

namespace platform {

struct Vec2 {
    float x = 0.0f;
    float y = 0.0f;

    constexpr Vec2() = default;
    constexpr Vec2(float xValue, float yValue) : x(xValue), y(yValue) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    constexpr Vec2& operator+=(Vec2 o) { return *this = *this + o; }
    constexpr Vec2& operator-=(Vec2 o) { return *this = *this - o; }
    constexpr Vec2& operator*=(float s) { return *this = *this * s; }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
};

constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}

struct Vec3 {
    float x = 0.0f;
    float y = 0.0f;
    float z = 0.0f;

    constexpr Vec3() = default;
    constexpr Vec3(float xValue, float yValue, float zValue = 0.0f)
        : x(xValue), y(yValue), z(zValue) {}
    constexpr Vec3(Vec2 v, float zValue = 0.0f) : x(v.x), y(v.y), z(zValue) {}

    constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr bool operator==(const Vec3&) const = default;

    constexpr Vec2 xy() const { return {x, y}; }
};

inline constexpr float kDegreesPerRadian = 57.29578f;

inline float toRadians(float degrees) {
    return degrees / kDegreesPerRadian;
}
inline float toDegrees(float radians) {
    return radians * kDegreesPerRadian;
}

// The cosine and sine of a turn, worked out once for every vector it turns.
struct Turn {
    float c = 1.0f;
    float s = 0.0f;
};

inline Turn turnOf(float degrees) {
    const float r = toRadians(degrees);
    // Most objects and all the crowds' parents sit unturned, and every world
    // position is worked out through its parents: at a zero angle the cosine
    // is exactly 1 and the sine is the (signed) zero itself, the same
    // arithmetic, to the bit, without the trigonometry.
    if (r == 0.0f) return {1.0f, r};
    return {std::cos(r), std::sin(r)};
}

// Rotates v counter-clockwise by `turn`.
inline Vec2 rotated(Vec2 v, Turn turn) {
    return {v.x * turn.c - v.y * turn.s, v.x * turn.s + v.y * turn.c};
}

// Rotates v counter-clockwise by `degrees`.
inline Vec2 rotated(Vec2 v, float degrees) {
    return rotated(v, turnOf(degrees));
}

}  // namespace platform
