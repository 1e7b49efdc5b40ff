#pragma once

#include "foundation/app/ApplicationState.h"

#include <any>

namespace PVA::Core::States {

// The app has entered: usage analytics start.
class ApplicationEnterState : public ApplicationState {
public:
    ApplicationEnterState() : ApplicationState(ApplicationStateType::EnterApp) {}

    void OnStateEnter(const std::any& args) override;
};

} // namespace PVA::Core::States
