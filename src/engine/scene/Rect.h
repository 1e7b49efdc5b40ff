/*
 * Plain value type holding a minimum corner and a size, from which the other points are computed
 * on demand.
 */
#pragma once

#include "engine/scene/Vector2.h"

namespace engine {

// Axis-aligned rectangle: (x, y) is the minimum corner; y grows upwards.
struct Rect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    constexpr Vector2 Min() const { return {x, y}; }
    constexpr Vector2 Max() const { return {x + width, y + height}; }
    constexpr Vector2 Size() const { return {width, height}; }
    constexpr Vector2 Center() const { return {x + width / 2, y + height / 2}; }
    constexpr Vector2 Position() const { return {x, y}; }
    // Half-open on both axes, so of two rects sharing an edge only one holds a point on it: with x
    // = 0 and width = 10, 0 is inside and 10 is not.
    constexpr bool Contains(Vector2 p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
    constexpr bool operator==(const Rect&) const = default;

    static constexpr Rect MinMax(Vector2 min, Vector2 max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }
};

} // namespace engine
