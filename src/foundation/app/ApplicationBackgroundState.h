#pragma once

#include "foundation/app/ApplicationState.h"

namespace PVA::Core::States {

// The app is in the background (paused or without focus).
class ApplicationBackgroundState : public ApplicationState {
public:
    ApplicationBackgroundState() : ApplicationState(ApplicationStateType::Background) {}
};

} // namespace PVA::Core::States
