#pragma once

#include "engine/scene/TouchState.h"

#include <functional>
#include <optional>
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

// The first finger's movement since the previous frame; none without a finger on the screen.
inline std::optional<engine::Vector2> FirstTouchDelta(const TouchInput& input)
{
    if (!input) {
        return std::nullopt;
    }
    const auto& touches = input();
    return TouchesDown(touches) > 0 ? std::optional(touches.front().deltaPosition) : std::nullopt;
}

} // namespace PVA::GUI::Services
