/*
 * Stateless helpers that pick, negate, swap, scale or replace components and return the result by
 * value, so the caller's vector stays as it was.
 */
#pragma once

#include "engine/scene/Rect.h"
#include "engine/scene/Vector2.h"
#include "engine/scene/Vector3.h"

namespace PVA::GUI {

// Small vector and number conversions.
class Vector3Extend {
public:
    // Takes the rectangle's size; its position is dropped.
    static engine::Vector2 ToVector2(const engine::Rect& rect) { return {rect.width, rect.height}; }
    static engine::Vector2 ToVector2(engine::Vector3 v) { return {v.x, v.y}; }
    static float GetReversedX(engine::Vector2 v) { return -v.x; }
    static float GetReversedX(engine::Vector3 v) { return -v.x; }
    static float GetReversedY(engine::Vector2 v) { return -v.y; }
    static float GetReversedY(engine::Vector3 v) { return -v.y; }
    static float GetReversedZ(engine::Vector3 v) { return -v.z; }
    static float ReverseValue(float number) { return -number; }
    // Maps number from [originalMin, originalMax] onto [newMin, newMax]; an empty original range
    // gives what the float division gives.
    static float ChangeScale(float number, float originalMin, float originalMax, float newMin, float newMax)
    {
        // Mapping 5 from [0, 10] onto [100, 200] gives 5 / 10 * 100 + 100 = 150. Nothing is
        // clamped, so 15 gives 250. A new range given high to low turns the direction round.
        return (number - originalMin) / (originalMax - originalMin) * (newMax - newMin) + newMin;
    }
    static engine::Vector2 WithYScale(engine::Vector2 v, float scale) { return {v.x, v.y * scale}; }
    static engine::Vector2 WithY(engine::Vector2 v, float y) { return {v.x, y}; }
    static engine::Vector2 AddToY(engine::Vector2 v, float y) { return {v.x, v.y + y}; }
    static engine::Vector2 WithX(engine::Vector2 v, float x) { return {x, v.y}; }
    static engine::Vector2 Swap(engine::Vector2 v) { return {v.y, v.x}; }
};

} // namespace PVA::GUI
