#pragma once

#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "editor/states/ViewDisconnectedState.h"
#include "foundation/states/ViewStateType.h"

#include <any>

namespace PVA::Core {

// The view layer's machine; Instance() is the last one constructed.
class ViewStateController : public Controllers::StateController,
                            public Controllers::Singleton<ViewStateController> {
public:
    using Controllers::StateController::SetState;
    using Controllers::Singleton<ViewStateController>::Instance;

    // The bars the disconnected state switches; without them it switches none.
    explicit ViewStateController(States::ViewDisconnectedState::Bars bars = {}) : bars_(std::move(bars)) {}

    // Default and Disconnected enter their view state; SettingsWindow leaves no state current.
    void SetState(States::ViewStateType stateType, const std::any& args = {});
    void Initialize() override;

private:
    States::ViewDisconnectedState::Bars bars_;
};

} // namespace PVA::Core
