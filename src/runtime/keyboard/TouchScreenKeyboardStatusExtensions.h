#pragma once

#include "engine/scene/input/ISoftKeyboardClient.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

// Of the keyboard's statuses only Visible counts as open (not Done, Canceled or LostFocus).
struct TouchScreenKeyboardStatusExtensions {
    static bool IsOpen(engine::SoftKeyboardStatus status) { return status == engine::SoftKeyboardStatus::Visible; }
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
