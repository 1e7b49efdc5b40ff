#pragma once

#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "foundation/states/ViewStateType.h"

#include <any>

namespace PVA::Core {

// The view layer's machine; Instance() is the last one constructed.
class ViewStateController : public Controllers::StateController,
                            public Controllers::Singleton<ViewStateController> {
public:
    using Controllers::StateController::SetState;
    using Controllers::Singleton<ViewStateController>::Instance;

    // Default and Disconnected enter their view state; SettingsWindow leaves no state current.
    void SetState(States::ViewStateType stateType, const std::any& args = {});
    void Initialize() override;
};

} // namespace PVA::Core
