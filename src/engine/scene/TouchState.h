#pragma once

#include "engine/scene/Vector2.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

// One finger (or the mouse) during the current frame, for gesture code that reads raw touches.
// Ended and cancelled touches are listed in the frame they end and dropped in the next.
struct TouchState {
    int fingerId = 0;
    Vector2 position;
    Vector2 deltaPosition;   // movement since the previous frame, pixels
    Vector2 pressPosition;
    TouchPhase phase = TouchPhase::Began;
};

} // namespace engine
