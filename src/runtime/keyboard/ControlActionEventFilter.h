#pragma once

#include "model/events/ControlEvents.h"

namespace PVA::Scripts::Core::KeyboardWrapper {

// Which control actions the keyboard emulator answers.
struct ControlActionEventFilter {
    // The event names a keyboard emulator control.
    static bool IsKeyboardControl(const PVA::Core::Signals::ControlActionEventSignalData& data);
};

} // namespace PVA::Scripts::Core::KeyboardWrapper
