#pragma once

#include "foundation/app/ApplicationState.h"

namespace PVA::Core::States {

// The app has entered. Usage analytics start on the state change it announces.
class ApplicationEnterState : public ApplicationState {
public:
    ApplicationEnterState() : ApplicationState(ApplicationStateType::EnterApp) {}
};

} // namespace PVA::Core::States
