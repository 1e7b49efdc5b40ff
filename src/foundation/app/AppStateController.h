#pragma once

#include "engine/container/Inject.h"
#include "engine/reactive/Disposable.h"
#include "foundation/app/ApplicationState.h"
#include "foundation/states/StateController.h"

#include <any>
#include <chrono>

namespace engine {
class Scheduler;
} // namespace engine

namespace PVA::Core::Controllers {

// The app's lifecycle machine. Built at composition, it enters Launching on the next frame and
// EnterApp 100 ms of app time later; every switch is announced with AppStateChangedEvent.
class AppStateController : public StateController {
public:
    static constexpr std::chrono::milliseconds EnterAppDelay{100};

    using Inject = engine::Inject<States::ApplicationState::Factory&, engine::Scheduler&>;
    AppStateController(States::ApplicationState::Factory& stateFactory, engine::Scheduler& scheduler);

    // Always switches, also to the kind that is current, and always announces.
    void SetAppState(States::ApplicationStateType stateType, const std::any& args = {});
    States::ApplicationState* CurrentState() const;

    // Cancels a launch sequence still pending, then exits the current state.
    void Dispose() override;

private:
    void Launch();

    States::ApplicationState::Factory& stateFactory_;
    engine::Scheduler& scheduler_;
    engine::Subscription launch_;
};

} // namespace PVA::Core::Controllers
