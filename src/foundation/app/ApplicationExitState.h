#pragma once

#include "foundation/app/ApplicationState.h"

namespace PVA::Core::States {

// The app is quitting.
class ApplicationExitState : public ApplicationState {
public:
    ApplicationExitState() : ApplicationState(ApplicationStateType::ExitApp) {}
};

} // namespace PVA::Core::States
