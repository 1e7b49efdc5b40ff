#pragma once

#include "engine/reactive/Disposable.h"
#include "foundation/app/AppModeState.h"

#include <any>

namespace PVA::Core::States {

// View mode: the user works the controls of the active layout.
class AppModeViewState : public AppModeState {
public:
    // View mode settles this long after it is entered.
    static constexpr int ActivationDelayMs = 100;

    AppModeViewState() : AppModeState(AppModeType::View) {}

    void OnUpdate() override {}
    void OnStateEnter(const std::any& args) override;
    void OnStateExit() override;
    void Dispose() override {}

private:
    // Cancelled on exit: a mode left within the delay does not activate afterwards.
    engine::Subscription activation_;
};

} // namespace PVA::Core::States
