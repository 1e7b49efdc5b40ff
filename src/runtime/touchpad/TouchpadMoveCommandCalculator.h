#pragma once

#include "engine/scene/Vector2.h"

#include <string>

namespace PVA::Scripts::Core::TouchpadEmulator {

// The text of a touchpad step: "dx dy" scaled by MoveScaler (y up) for a move, "S+" or "S-" for a
// two-finger scroll.
class TouchpadMoveCommandCalculator {
public:
    static constexpr float MoveScaler = 0.7F;

    static std::string GetMoveCommand(engine::Vector2 delta);
    static std::string GetScrollCommand(float dy);
    // Two touches scroll; any other count moves.
    static std::string Calculate(engine::Vector2 delta, int touchCount);
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
