#pragma once

#include "foundation/app/ApplicationState.h"

namespace PVA::Core::States {

// The state after a return from the background, and for kinds without a state of their own.
class ApplicationDefaultState : public ApplicationState {
public:
    ApplicationDefaultState() : ApplicationState(ApplicationStateType::Default) {}
};

} // namespace PVA::Core::States
