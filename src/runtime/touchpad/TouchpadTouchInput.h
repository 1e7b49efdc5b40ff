#pragma once

#include "engine/scene/Vector2.h"

namespace PVA::Scripts::Core::TouchpadEmulator {

// What the touchpad pipeline keeps of one touch, from tap down to tap up.
struct TouchpadTouchInput {
    engine::Vector2 LastTapPosition;
    engine::Vector2 CachedPointerPosition;
    // Set by a two-finger touch or a long tap: the release is then no regular tap.
    bool IsBlockRegularTapOnRelease = false;
};

} // namespace PVA::Scripts::Core::TouchpadEmulator
