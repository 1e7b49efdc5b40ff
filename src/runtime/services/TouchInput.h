#pragma once

#include "engine/scene/TouchState.h"

#include <functional>
#include <vector>

namespace PVA::GUI::Services {

// The scene's raw touches of the current frame, as the platform's multi-touch input gives them.
using TouchInput = std::function<const std::vector<engine::TouchState>&()>;

// Fingers still on the screen this frame (a touch that ended this frame no longer counts).
inline int TouchesDown(const std::vector<engine::TouchState>& touches)
{
    int down = 0;
    for (const engine::TouchState& touch : touches) {
        down += touch.phase != engine::TouchPhase::Ended && touch.phase != engine::TouchPhase::Canceled ? 1 : 0;
    }
    return down;
}

} // namespace PVA::GUI::Services
