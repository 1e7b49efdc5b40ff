#pragma once

#include "foundation/app/AppModeState.h"

#include <any>

namespace PVA::Core::States {

// View mode: the user works with the layouts.
class AppModeViewState : public AppModeState {
public:
    AppModeViewState() : AppModeState(AppModeType::View) {}

    void OnUpdate() override {}
    void OnStateEnter(const std::any& /*args*/) override {}
    void OnStateExit() override {}
    void Dispose() override {}
};

} // namespace PVA::Core::States
