#pragma once

#include "engine/scene/Vector2.h"

namespace engine {

// Local position and scale keep a z component so callers can store and read it back; drawing
// and hit testing are flat and ignore z.
struct Vector3 {
    float x = 0;
    float y = 0;
    float z = 0;

    constexpr Vector3() = default;
    constexpr Vector3(float xv, float yv, float zv = 0) : x(xv), y(yv), z(zv) {}
    constexpr explicit Vector3(Vector2 v, float zv = 0) : x(v.x), y(v.y), z(zv) {}

    static constexpr Vector3 One() { return {1, 1, 1}; }
    constexpr Vector2 XY() const { return {x, y}; }
    constexpr bool operator==(const Vector3&) const = default;
};

} // namespace engine
