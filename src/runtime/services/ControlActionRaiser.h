#pragma once

#include "model/events/ControlEvents.h"

namespace PVA::GUI::Services {

// Raises a control's action for its handlers. The desktop's send is the first handler (it is
// composed before any other); a later handler that throws is logged here, so it neither reaches
// back into the gesture that raised the action nor leaves the input in a half-done state.
class ControlActionRaiser {
public:
    static void Raise(const Core::Signals::ControlActionEventSignalData& data);
};

} // namespace PVA::GUI::Services
