#pragma once

#include "engine/reactive/ReactiveCommand.h"
#include "foundation/controllers/Singleton.h"
#include "foundation/states/StateController.h"
#include "shell/states/FullScreenMenuState.h"

#include <any>

namespace PVA::GUI {

// The full-screen menu layer. Starts in None and, unlike the dialog and dropdown layers, does not
// follow the app mode. Main thread only.
class FullScreenMenuStateController final : public Core::Controllers::StateController,
                                            public Core::Controllers::Singleton<FullScreenMenuStateController> {
public:
    using Core::Controllers::Singleton<FullScreenMenuStateController>::Instance;

    FullScreenMenuStateController();

    // A new state object on every call; a value outside the menus yields none. Notified after the
    // entry.
    void SetState(FullScreenMenuType type, const std::any& args = {});
    using StateController::SetState;
    FullScreenMenuState* CurrentState() const;
    engine::ReactiveCommand<FullScreenMenuType>& OnStateChanged() { return onStateChanged_; }

private:
    engine::ReactiveCommand<FullScreenMenuType> onStateChanged_;
};

} // namespace PVA::GUI
