#pragma once

#include "runtime/services/TouchInput.h"

namespace PVA::Scripts::Core::TouchpadEmulator {

// The touch counts the touchpad pipeline asks about, over the frame's raw touches.
class TouchpadHelper {
public:
    static int TouchCount(const GUI::Services::TouchInput& input) { return input ? GUI::Services::TouchesDown(input()) : 0; }
    static bool NoTouches(const GUI::Services::TouchInput& input) { return TouchCount(input) == 0; }
    static bool TwoTouches(const GUI::Services::TouchInput& input) { return TouchCount(input) == 2; }
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
