#pragma once

#include "engine/scene/Vector2.h"

#include <cmath>

namespace PVA::Scripts::Core::TouchpadEmulator {

// Whether a step's movement is worth a command: a two-finger scroll needs more than 10 px up or
// down, a one-finger move a change on both axes.
class TouchpadDeltaValidator {
public:
    static constexpr float ScrollThreshold = 10.0F;

    static bool IsValid(engine::Vector2 delta, int touchCount)
    {
        if (touchCount == 2) {
            return std::fabs(delta.y) > ScrollThreshold;
        }
        return delta.x != 0.0F && delta.y != 0.0F;
    }
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
